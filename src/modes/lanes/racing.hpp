#pragma once

#include "modes/lanes/course.hpp"
#include "modes/lanes/rival.hpp"
#include "modes/lanes/runner.hpp"
#include "modes/sheep_signs.hpp"

namespace qdl {

/// The racing mode: three laps against rivals, spurred on by taps. The seconds left and the place make the score.
class Racing : public RunnerMode {
public:
    static constexpr ModeTuning tuning{
        .world = courseWorld,
        .opening = {.showsPrompt = true, .aimTime = 3100ms},
        .TabPopCoinRate = 24,
        .TabSpeedPlayer = 300ms,
        .TabCDHit = 30,
        .TabTime = 100,
        .TabGoalSection = 65,
        .GT_GrazeON = true,
        .readouts = {.time = signs::place, .score = signs::clock, .indicatorJoinsTime = true},
    };

    using RunnerMode::RunnerMode;

    void setUp() override;
    void rule() override;
    void onStart() override;
    void onWorldUpdated() override;
    void onPlayerStep(Direction direction) override;

private:
    Gait brake() override;
    Gait spur() override;

    void placeRacers();
    void race();
    void ride(Actor& sheep);
    void showStanding() const;
    void finish();
    void windDown();
    int place() const;

    std::optional<Racer> player_; ///< There from the set-up on.
    std::vector<Rival> rivals_;
    int cntGameover_ = 0; ///< Frames since the player finished.
};

} // namespace qdl
