#pragma once

#include "platform/display/group.hpp"

namespace qdl {

class Stage;

/// The look that the alert, the notice and the activity indicator share.
namespace overlay {

constexpr Color ink = Color::hex(0x54354a);
constexpr Color paper = Color::hex(0xfffaf0);

/// A layer in front of everything, with its origin in the middle of the screen, that dims and blocks what is behind.
Handle<Group> makeModalLayer(Stage& stage);
/// A rounded plate with an inked edge, about the origin of `parent` and behind its other children.
void addPlate(Group& parent, Vec2 size, Color color, double cornerRadius);

} // namespace overlay
} // namespace qdl
