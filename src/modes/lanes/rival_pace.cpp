#include "modes/lanes/rival_pace.hpp"

#include "platform/base/random.hpp"

namespace qdl {
namespace {

/// A time that depends on the level of the rival.
struct ByLevel {
    Millis base;
    Millis perLevel;

    Millis at(int level) const { return base + perLevel * level; }
};

struct Phase {
    ByLevel change;     ///< Of the step time, every `ChangeFrame` frames.
    ByLevel limit;      ///< A step time beyond this...
    ByLevel reset;      ///< ...becomes this.
    int CDChangeRandom; ///< The phase lasts up to this many `CDChangeScale` longer than `CDChangeBase`.
};

constexpr Phase speedingUp{{-24ms, -1ms}, {60ms, -3ms}, {105ms, -2ms}, 28};
constexpr Phase slowingDown{{10ms, 1ms}, {255ms, -3ms}, {165ms, -2ms}, 8};

// Frames.
constexpr int ChangeFrame = 18;
constexpr int CDChangeBase = 100;
constexpr int CDChangeScale = 5;

/// Each level lengthens a push by this many `CDChangeScale`, and shortens a rest by one.
constexpr int pushOfLevel = 3;

int lengthOf(const Phase& phase, int extra, Random& random) {
    return CDChangeBase + (random.upTo(phase.CDChangeRandom) + extra) * CDChangeScale;
}

} // namespace

RivalPace::RivalPace(int levelSpeed, Random& random)
    : levelSpeed_(levelSpeed), cntSpeedChange_(lengthOf(speedingUp, 0, random)) {}

void RivalPace::update(Millis& mvspd, Random& random) {
    if (cntSpeedChange_ <= 0)
        return changePhase(random);
    const Phase& phase = accelrating_ ? speedingUp : slowingDown;
    if (--cntSpeedChange_ % ChangeFrame == 0)
        mvspd += phase.change.at(levelSpeed_);
    const Millis limit = phase.limit.at(levelSpeed_);
    if (accelrating_ ? mvspd < limit : mvspd > limit)
        mvspd = phase.reset.at(levelSpeed_);
}

void RivalPace::changePhase(Random& random) {
    accelrating_ = !accelrating_;
    cntSpeedChange_ = accelrating_ ? lengthOf(speedingUp, pushOfLevel * levelSpeed_, random)
                                   : lengthOf(slowingDown, -levelSpeed_, random);
}

} // namespace qdl
