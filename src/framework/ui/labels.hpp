#pragma once

#include "platform/display/group.hpp"
#include "platform/display/text.hpp"

namespace qdl {

/// A text centred on `at`, with the usual black emboss unless the style names another.
Handle<Text> genLabel(const Handle<Group>& parent, std::string text, Vec2 at, TextStyle style = {});

/// The same on one line, made smaller if it would be wider than `width`.
Handle<Text> genLine(const Handle<Group>& parent, std::string text, Vec2 at, double width, TextStyle style = {});

/// A text whose lines stand in the middle of `box`, made smaller if they would not fit it.
Handle<Text> genFittedLabel(const Handle<Group>& parent, std::string text, const Rect& box, TextStyle style = {});

} // namespace qdl
