/*
 * Draws the grounds for figures and the red texts that go on the light one. The light plate is the
 * dark one recoloured, so a change to the shape in `genPlate` reaches both.
 */
#include "framework/ui/plate.hpp"

#include "framework/ui/labels.hpp"

#include <algorithm>

namespace qdl {
namespace {

constexpr double largestRadius = 16;
constexpr double rimWidth = 2;
constexpr Color dusk = Color::hex(0x2b2140); // Opaque: a prop beneath would show through the figures.
constexpr Color cream = Color::hex(0xfff6e5);
constexpr Color plum = Color::hex(0x4a2b45);

} // namespace

Handle<Shape> genPlate(const Handle<Group>& parent, const Rect& box) {
    // A box 24 high gets 12 and so fully round ends; from a height of 32 on, the radius stays 16.
    const double radius = std::min(box.height() / 2, largestRadius);
    return parent->makeAt<Shape>(box.centre(), roundedRectOutline(box.size(), radius), dusk);
}

Handle<Shape> genLightPlate(const Handle<Group>& parent, const Rect& box) {
    auto plate = genPlate(parent, box);
    plate->fill = cream;
    plate->strokeColor = plum;
    plate->strokeWidth = rimWidth;
    return plate;
}

Handle<Text> genRedLabel(const Handle<Group>& parent, std::string text, const Rect& box, double size, Color red) {
    return genFittedLabel(parent, std::move(text), box, {.size = size, .color = red, .emboss = cream});
}

} // namespace qdl
