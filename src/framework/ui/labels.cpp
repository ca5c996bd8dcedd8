/*
 * Each maker fills in its part of the style and hands on to the simpler one, down to `genLabel`,
 * which creates the text.
 */
#include "framework/ui/labels.hpp"

namespace qdl {

Handle<Text> genLabel(const Handle<Group>& parent, std::string text, Vec2 at, TextStyle style) {
    style.emboss = style.emboss.value_or(Color::black());
    return parent->makeAt<Text>(at, std::move(text), style);
}

Handle<Text> genLine(const Handle<Group>& parent, std::string text, Vec2 at, double width, TextStyle style) {
    style.width = width;
    style.shrinksToFit = true;
    return genLabel(parent, std::move(text), at, style);
}

Handle<Text> genFittedLabel(const Handle<Group>& parent, std::string text, const Rect& box, TextStyle style) {
    style.height = box.height();
    const auto label = genLine(parent, std::move(text), box.centre(), box.width(), style);
    // Centres the visible ink: if its centre lies 3 points below the label's origin, the label
    // moves up 3.
    label->y -= label->inkBounds().centre().y;
    return label;
}

} // namespace qdl
