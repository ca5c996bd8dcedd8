#pragma once

#include "gameplay/actors/actor.hpp"
#include "modes/lanes/charge_meter.hpp"
#include "modes/lanes/course.hpp"
#include "modes/lanes/runner.hpp"
#include "modes/lanes/track_stream.hpp"

#include <string_view>

namespace qdl {

/// The charging mode: grass fuels a rocket that flies the sheep over obstacles, and only with many such dashes does it
/// reach the goal in time. Wolves come the other way.
class Charging : public RunnerMode {
public:
    static constexpr ModeTuning tuning{
        .world = courseWorld,
        .opening = {.showsPrompt = true},
        .TabPopCoinRate = 18,
        .TabSpeedPlayer = 200ms,
        .TabCDEat = 20,
        .TabPieColor = {1, 1, 0},
        .TabTime = 75,
        .TabGoalSection = 57,
        .GT_GrazeON = true,
        .grazeTime = 100ms,
        .readouts = {.time = ReadoutSign::clock, .score = ReadoutSign::grass},
    };

    using RunnerMode::RunnerMode;

    void setUp() override;
    void rule() override;
    void onStart() override;
    void onWorldUpdated() override;
    bool spawnOwn(std::string_view tag, Cell cell) override;
    bool isFlying(const Actor& actor) const override;
    void onPlayerGraze() override;
    void onPlayerStep(Direction direction) override;

private:
    Gait brake() override;
    Gait spur() override;

    void beEaten(Actor& player);
    void run(Actor& player);
    void ignite(Actor& player);
    void carryRocket(const Actor& player);
    void finish(Actor& player);
    void buildAhead();
    void populate(const CellRect& column);
    void runClock();

    TrackStream track_{play};
    ChargeMeter meter_{play};
    Handle<Actor> rocket_;
    int sectionsRun_ = 0;
    bool isChargeStart_ = false; ///< The rocket has just been fired.
    bool hasFinished_ = false;
};

} // namespace qdl
