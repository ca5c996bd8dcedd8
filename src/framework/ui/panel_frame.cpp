/*
 * Makes the large frame and its title; the title is added to the frame's group, so it is scaled
 * along with it.
 */
#include "framework/ui/panel_frame.hpp"

#include "framework/context.hpp"
#include "framework/ui/images.hpp"
#include "framework/ui/theme.hpp"
#include "framework/ui/title_ribbon.hpp"

namespace qdl {
namespace {

constexpr double landscapeScale = 0.95; ///< leaves room for a column of round buttons beside the frame

constexpr Vec2 titlePlace{0, -134};
constexpr double titleScale = 1.15;
constexpr double titleWidth = 330;

} // namespace

Handle<Group> genPanelTitle(const Context& context, const Handle<Group>& frame, std::string title) {
    return genRibbonTitle(context, frame, std::move(title),
                          {.at = titlePlace, .scale = titleScale, .widest = titleWidth});
}

Handle<Group> genPanelFrame(const Context& context, const Handle<Group>& parent, Vec2 centre) {
    const auto frame = parent->makeAt<Group>(centre);
    // The picture is 384 wide: a `DCW` of 320 gives 320 / 384, about 0.83, while from 365 on the
    // cap of 0.95 holds.
    frame->setScale(std::min(landscapeScale, context.platform.screen.DCW / theme::panel.width));
    genImageQDL(context, frame, theme::panel);
    return frame;
}

} // namespace qdl
