#pragma once

#include "platform/display/shape.hpp"

namespace qdl {

class Group;
struct GameFlags;

namespace util {

/// A dot in `parent` that takes over the finger of `touch`, follows it, and hands its further events to `object`.
Handle<Shape> newTrackDot(Group& parent, const Handle<Node>& object, const Touch& touch);

/// Makes `object` turn under a finger while the game is not paused.
void rotateObj(const Handle<Node>& object, const GameFlags& game);

} // namespace util
} // namespace qdl
