/*
 * Lays out a dialog on a layer that the caller supplies: frame, title, fitted text and a row of
 * captioned buttons. Pressing a button runs just the action it was given, so closing the layer is
 * up to that action.
 */
#include "framework/dialogs/dialog.hpp"

#include "framework/context.hpp"
#include "framework/ui/button.hpp"
#include "framework/ui/labels.hpp"
#include "framework/ui/panel_frame.hpp"
#include "framework/ui/theme.hpp"

namespace qdl {
namespace {

constexpr Rect textBox{-158, panelTopUnderTitle, 158, 82};
constexpr TextStyle captionStyle{.size = 28, .color = theme::paleYellow};
constexpr double buttonY = 112;
constexpr double outerButtonX = 112;
constexpr double buttonScale = 0.86; ///< so that three fit the frame

/// The first button is the rightmost, and the last of several the leftmost.
double buttonX(std::size_t index, std::size_t count) {
    // A lone button is kept apart to avoid dividing by zero, and lands at x 112. Three get shares
    // 0, 0.5 and 1, hence x 112, 0 and -112; two get 112 and -112.
    const double share = count == 1 ? 0 : static_cast<double>(index) / static_cast<double>(count - 1);
    return outerButtonX * (1 - 2 * share);
}

} // namespace

Handle<Group> genDialog(const Context& context, const Handle<Group>& layer, const DialogContent& content) {
    const auto frame = genPanelFrame(context, layer, context.platform.screen.centre());
    genPanelTitle(context, frame, content.title);
    genFittedLabel(frame, content.text, textBox, {.size = content.textSize});
    const std::size_t count = content.buttons.size();
    // The row does not check the number of buttons, so callers must keep to mostDialogButtons. A
    // single button is both first and last and answers both shortcuts.
    for (std::size_t index = 0; index < count; ++index)
        genCaptionButton(context, frame, theme::blank, content.buttons[index].caption, captionStyle,
                         {.name = content.buttons[index].name,
                          .at = {buttonX(index, count), buttonY},
                          .scale = buttonScale,
                          .shortcuts = {.back = index + 1 == count, .confirm = index == 0},
                          .touchEnded = content.buttons[index].action});
    return frame;
}

} // namespace qdl
