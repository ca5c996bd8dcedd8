#pragma once

#include "platform/display/shape.hpp"

namespace qdl {

class Console;
class Group;
struct GameFlags;

namespace util {

/// A dot in `parent` that takes over the finger of `touch`, follows it, and hands its further events to `object`.
/// The end of a double tap on it arrives there with `numTaps` 2.
Handle<Shape> newTrackDot(Group& parent, const Handle<Node>& object, const Touch& touch);

/// Makes `object` turn under a finger while the game is not paused.
void rotateObj(const Handle<Node>& object, const GameFlags& game, const Console& console);

} // namespace util
} // namespace qdl
