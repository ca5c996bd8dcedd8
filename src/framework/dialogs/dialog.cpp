#include "framework/dialogs/dialog.hpp"

#include "framework/context.hpp"
#include "framework/ui/button.hpp"
#include "framework/ui/labels.hpp"
#include "framework/ui/panel_frame.hpp"
#include "framework/ui/theme.hpp"

namespace qdl {
namespace {

constexpr Vec2 titlePlace{0, -96};
constexpr double titleWidth = 320;
constexpr TextStyle titleStyle{.size = 30, .color = theme::paleYellow};
constexpr Rect textBox{-158, -62, 158, 50};
constexpr TextStyle captionStyle{.size = 28, .color = theme::paleYellow};
constexpr double buttonY = 112;
constexpr double outerButtonX = 112;
constexpr double buttonScale = 0.86; ///< so that three fit the frame

/// The first button is the rightmost, and the last of several the leftmost.
double buttonX(std::size_t index, std::size_t count) {
    const double share = count == 1 ? 0 : static_cast<double>(index) / static_cast<double>(count - 1);
    return outerButtonX * (1 - 2 * share);
}

} // namespace

Handle<Group> genDialog(const Context& context, const Handle<Group>& layer, const DialogContent& content) {
    const auto frame = genPanelFrame(context, layer, context.platform.screen.centre());
    genLine(frame, content.title, titlePlace, titleWidth, titleStyle);
    genFittedLabel(frame, content.text, textBox, {.size = content.textSize});
    const std::size_t count = content.buttons.size();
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
