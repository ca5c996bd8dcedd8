#pragma once

#include "platform/base/geometry.hpp"
#include "platform/time/millis.hpp"

#include <string>

namespace qdl {

class Play;
enum class Special;

/// A handful of particles thrown all at once.
struct Puff {
    std::string emitter;
    std::string type;
    double count = 12;
    Millis duration = 1100ms;
};

/// Makes the particle types that only the arcade has.
void createArcadeParticles(Play& play);

/// `at` is in the coordinates of the emitter's parent.
void showPuff(Play& play, const Puff& puff, Vec2 at);

/// One of the two kinds, at random.
std::string anyConfetti(Play& play);
/// The splinters of a board of `type`.
std::string debrisOf(int type);

/// The sparkle and the sound of a prize, at a screen point. A bomb has none.
void showSpecial(Play& play, Special special, Vec2 at);

/// A bomb goes off at a screen point.
void showExplosion(Play& play, const std::string& emitter, Vec2 at);
/// The `number`-th explosion, from 1, that bombs have set off in one frame. Each has an emitter of its own while
/// there are any left.
void showChainExplosion(Play& play, int number, Vec2 at);

} // namespace qdl
