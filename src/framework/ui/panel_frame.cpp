#include "framework/ui/panel_frame.hpp"

#include "framework/context.hpp"
#include "framework/ui/images.hpp"
#include "framework/ui/theme.hpp"

namespace qdl {
namespace {

constexpr double landscapeScale = 0.95; ///< leaves room for a column of round buttons beside the frame

} // namespace

Handle<Group> genPanelFrame(const Context& context, const Handle<Group>& parent, Vec2 centre) {
    const auto frame = parent->makeAt<Group>(centre);
    frame->setScale(std::min(landscapeScale, context.platform.screen.DCW / theme::panel.width));
    genImageQDL(context, frame, theme::panel);
    return frame;
}

} // namespace qdl
