/*
 * Lays the arena picture at the screen's centre and, when a dimming is given, a tinted sheet of
 * the same size over it. The caller gets the picture's handle, not the sheet's, so touch listeners
 * go on the picture.
 */
#include "monkey/swipe/swipe_backdrop.hpp"

#include "framework/context.hpp"
#include "framework/ui/images.hpp"
#include "monkey/swipe/swipe_pictures.hpp"
#include "platform/display/shape.hpp"

namespace qdl {
namespace {

constexpr Color veil = Color::hex(0x2f2446);

} // namespace

Handle<Sprite> newKbisBG(const Context& context, const Handle<Group>& parent, std::optional<double> dimming) {
    const Screen& screen = context.platform.screen;
    const auto arena = genImageQDL(parent, std::string(swipe::arena), int(swipe::arenaSize.x), int(swipe::arenaSize.y));
    arena->setPosition(screen.centre());
    if (dimming) {
        auto shade = parent->makeAt<Shape>(screen.centre(), rectOutline(swipe::arenaSize), veil);
        shade->alpha = *dimming;
    }
    return arena;
}

} // namespace qdl
