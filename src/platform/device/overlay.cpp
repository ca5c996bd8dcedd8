/*
 * Builds the dimmed layer and the edged plate out of plain shapes, relying on child order to put
 * the plate behind its parent's content.
 */
#include "platform/device/overlay.hpp"

#include "platform/display/shape.hpp"
#include "platform/display/stage.hpp"

namespace qdl::overlay {
namespace {

constexpr Color veil = Color::hex(0x24141f, 0.55);
constexpr double edgeWidth = 2;
constexpr double edgeDrop = 1; ///< Makes the lower edge the heavier one.

} // namespace

Handle<Group> makeModalLayer(Stage& stage) {
    auto layer = stage.root()->makeAt<Group>(stage.screen().centre());
    layer->make<Shape>(rectOutline(stage.screen().visible().size()), veil)->onTouch([](const Touch&) { return true; });
    return layer;
}

void addPlate(Group& parent, Vec2 size, Color color, double cornerRadius) {
    // A plate of 100 by 40 gets an edge shape of 104 by 46. Moved down by 1, it shows 2 points
    // above and at the sides and 4 below.
    const Vec2 outerSize = size + Vec2{edgeWidth, edgeWidth + edgeDrop} * 2;
    parent.make<Shape>(roundedRectOutline(size, cornerRadius), color)->toBack();
    parent.makeAt<Shape>({0, edgeDrop}, roundedRectOutline(outerSize, cornerRadius + edgeWidth), ink)->toBack();
}

} // namespace qdl::overlay
