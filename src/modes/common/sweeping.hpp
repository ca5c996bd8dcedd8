#pragma once

namespace qdl {

class Actor;
class Play;
struct Touch;

// What the modes share in which a finger hits everyone that it passes over.

/// Whether the finger is down and the game is not paused.
bool isSweeping(const Play& play, const Touch& touch);
/// Takes a hit point and knocks `target` up to a cell away. See `Hit` for `rehit`.
void sweepHit(Play& play, Actor& target, bool rehit);
/// Tufts in its own colour fly off `sheep`.
void shedWool(Play& play, const Actor& sheep);

} // namespace qdl
