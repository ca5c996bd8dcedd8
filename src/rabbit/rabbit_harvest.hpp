#pragma once

#include "rabbit/rabbit_stars.hpp"
#include "rules/harvest/harvest_game.hpp"
#include "rules/play_sheets.hpp"

namespace qdl {

/// The rabbit's harvest: it walks the maze tile by tile in its facing, eats every crop and gathers stars, and the
/// level is cleared when no crop is left. An intruder that reaches it ends the run.
class RabbitHarvest : public HarvestGame {
public:
    static constexpr ModeTuning tuning{
        .world = {.sortResolution = 4, .wrapsByMap = true},
        .opening = {.showsPrompt = true, .aimTime = 1100ms},
        .TabPopCoinRate = 10,
        .TabSpeedPlayer = 250ms,
        .TabCDEat = 250,
        .readouts = {.score = signs::crops},
    };

    /// From the end of a run, cleared or lost, to the overlay that ends every level.
    static constexpr Millis overlayTime = 1500ms;

    explicit RabbitHarvest(Play& game);

    void setUp() override;
    void onResume() override;
    void onStart() override;
    void rule() override;

    /// What `mover` meets on `cell` of `layer`, with its consequences for the map.
    std::optional<TileResult> checkObstacleV2(Actor& mover, Cell cell, int layer, CheckType type, bool eatsCrops);
    /// One step of `mover`: the tiles that it leaves and enters decide where it goes, and how fast.
    void objMoveV2(Actor& mover, std::optional<Direction> direction, Millis time);

    const RabbitStars& stars() const { return stars_; }

private:
    void aimCamera();
    void stepPlayer(Actor& rabbit);
    bool leapFrom(Actor& mover, StepPlan& plan, std::optional<TileResult>& landing);
    void showLeap(Actor& rabbit, Millis time);
    void clearLevel();
    std::optional<TileResult> checkCenter(Actor& mover, TilePlace place, int id, const Properties& tile,
                                          bool eatsCrops);

    void onStarCrop(const TileResult& crop) override;
    void onPlainStep() override;
    void onSwept(Actor& harvester, Cell cell) override;

    RabbitStars stars_;
    int comboBuffer_ = 0;    ///< Plain steps that a run of star dots may still take.
    bool hasOpened_ = false; ///< The camera has drawn back from its opening close-up.
    bool isLeaping_ = false; ///< A spring has thrown the rabbit, which has not landed yet.
};

} // namespace qdl
