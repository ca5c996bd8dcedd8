#include "monkey/flying/parallax.hpp"

#include "framework/context.hpp"
#include "framework/ui/images.hpp"
#include "monkey/flying/flying_pictures.hpp"
#include "monkey/flying/worlds.hpp"

#include <ranges>
#include <utility>
#include <vector>

namespace qdl {
namespace {

constexpr double stripWidth = 512;
constexpr double rowHeight = 32; ///< of a layer's height
constexpr double topDrop = 16;   ///< of a top-anchored layer below the visible top
constexpr double baseRise = 30;  ///< of the base picture above the centre

struct Strip {
    Handle<Sprite> lead;
    Handle<Sprite> follower;
    double speed;
};

} // namespace

Parallax newKYBG(const Context& context, const Handle<Group>& parent, int world, double gameSpeed) {
    const Screen& screen = context.platform.screen;
    const WorldLook& look = worldLook(world);
    auto drift = std::make_shared<Drift>(Drift{.gameSpeed = gameSpeed});
    const SheetCell base = fly::base.inFile(world);
    genImageQDL(context, parent, base, {.at = {screen.DCX, screen.DCY - baseRise}});
    // Tall screens see above the picture: the sky goes on there as the picture's mirror image, which meets it
    // without a seam. Below it the same, behind the ground, whose strip lets it show through its gaps.
    for (const double side : {-1.0, 1.0})
        genImageQDL(context, parent, base, {.at = {screen.DCX, screen.DCY - baseRise + side * base.height}})->yScale =
            -1;

    std::vector<Strip> strips;
    const auto addStrip = [&](const WorldLayer& layer, bool isMirror = false) {
        const SheetCell cell = (layer.isTall ? fly::tallStrip : fly::lowStrip).inFile(world).plus(layer.cell - 1);
        const double y = (layer.topAnchored ? screen.DT + topDrop : screen.DCH - rowHeight * layer.height) +
                         (isMirror ? cell.height : 0);
        Strip strip{genImageQDL(context, parent, cell, {.at = {screen.DCX, y}}),
                    genImageQDL(context, parent, cell, {.at = {screen.DCX + stripWidth, y}}), layer.speed};
        if (isMirror)
            strip.lead->yScale = strip.follower->yScale = -1;
        strips.push_back(std::move(strip));
    };
    const auto addMore = [&](bool inFront) {
        for (const auto& layer : std::views::reverse(look.more))
            if (layer && layer->inFront == inFront)
                addStrip(*layer);
    };
    addMore(false);
    addStrip(look.far);
    addStrip(look.near);
    const auto middle = parent->make<Group>();
    addMore(true);
    // Tall screens see below the ground: the earth goes on there as the strip's mirror image.
    addStrip(look.ground, true);
    addStrip(look.ground);

    const Handle<Sprite> carrier = strips.back().lead;
    context.platform.enterFrame.add(carrier, [&context, strips = std::move(strips), drift, screen]() mutable {
        if (drift->paused || context.GM.pausing)
            return;
        for (Strip& strip : strips) {
            strip.lead->x -= drift->gameSpeed * strip.speed;
            strip.follower->x = strip.lead->x + stripWidth;
            if (strip.lead->x + stripWidth / 2 <= screen.OX) // the lead has left the screen
                std::swap(strip.lead, strip.follower);
        }
    });
    return {middle, drift};
}

} // namespace qdl
