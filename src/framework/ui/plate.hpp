#pragma once

#include "platform/display/group.hpp"
#include "platform/display/shape.hpp"
#include "platform/display/text.hpp"

namespace qdl {

inline constexpr Color berryRed = Color::hex(0xd92f5a);

/// A dark, rounded ground on which figures can be read over any map.
Handle<Shape> genPlate(const Handle<Group>& parent, const Rect& box);

/// A cream one, for texts in red.
Handle<Shape> genLightPlate(const Handle<Group>& parent, const Rect& box);

/// Such a text, in the middle of `box` and no larger than fits it.
Handle<Text> genRedLabel(const Handle<Group>& parent, std::string text, const Rect& box, double size,
                         Color red = berryRed);

} // namespace qdl
