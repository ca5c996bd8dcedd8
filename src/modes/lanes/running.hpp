#pragma once

#include "modes/lanes/course.hpp"
#include "modes/lanes/runner.hpp"
#include "modes/lanes/track_stream.hpp"
#include "modes/sheep_signs.hpp"

namespace qdl {

/// The running mode: every step is a point, on an endless track that grows faster and busier. One bump ends the run.
class Running : public RunnerMode {
public:
    static constexpr ModeTuning tuning{
        .world = courseWorld,
        .opening = {.showsPrompt = true},
        .TabPopCoinRate = 24,
        .TabSpeedPlayer = 200ms,
        .TabCDEat = 16,
        .TabGoalSection = 65,
        .readouts = {.score = signs::sprint},
    };

    using RunnerMode::RunnerMode;

    void setUp() override;
    void rule() override;
    void onPlayerStep(Direction direction) override;

private:
    void testCrash(Actor& player);
    void step(Actor& player);
    void growHarder();
    void thinOut(const CellRect& column);

    TrackStream track_{play};
    int sectionsRun_ = 0; ///< Unlike the track's count, it never starts again.
};

} // namespace qdl
