/*
 * Collects the stage's present picture in a draw list and has a renderer on a tiny offscreen
 * window turn it into a bitmap of the requested size.
 */
#include "desktop/graphics/darkroom.hpp"

#include "platform/display/stage.hpp"

namespace qdl {

Darkroom::Darkroom(const Stage& stage, DesktopGraphics& graphics, const Console& console)
    : stage_(stage), window_({.size = {1, 1}, .isOffscreen = true}),
      renderer_(window_.handle(), stage.screen(), graphics, console) {}

Bitmap Darkroom::photograph(Vec2 pixels) {
    DrawList list;
    stage_.draw(list);
    return renderer_.photograph(list, {static_cast<int>(pixels.x), static_cast<int>(pixels.y)});
}

} // namespace qdl
