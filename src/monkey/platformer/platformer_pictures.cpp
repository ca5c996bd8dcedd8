/*
 * Draws the platformer's full-screen pictures. The title card is built on the same backdrop that
 * the game-over screen uses.
 */
#include "monkey/platformer/platformer_pictures.hpp"

#include "framework/context.hpp"
#include "framework/ui/images.hpp"

#include <algorithm>

namespace qdl::platformer {

void addBackdrop(const Context& context, const Handle<Group>& parent) {
    const Screen& screen = context.platform.screen;
    // The larger ratio fills both directions and lets the other overflow: a visible area of 768 by
    // 512 gives 2 and 1, so the picture is drawn at 768 by 1024.
    const double covering = std::max(screen.DDW / backdrop.width, screen.DDH / backdrop.height);
    genImageQDL(context, parent, backdrop, {.at = screen.centre(), .scale = covering});
}

void addTitleCard(const Context& context, const Handle<Group>& parent) {
    const Screen& screen = context.platform.screen;
    addBackdrop(context, parent);
    genTitle(context, parent, logo, {screen.DCX, screen.DT + 110})->setScale(0.6);
    genImageQDL(context, parent, portrait, {.at = {screen.DCX, screen.DCY + 20}, .scale = 2.4});
}

} // namespace qdl::platformer
