#pragma once

#include "rules/harvest/harvest_game.hpp"
#include "rules/play_sheets.hpp"

namespace qdl {

/// The sheep's harvest: the sheep walks a maze that wraps both ways, one tile per step in the way of the last swipe,
/// and eats the crops that it walks over. The crops left show while it plays; the run ends when an intruder gets it,
/// or when no crop is left, and the crops eaten are its result.
class SheepHarvest : public HarvestGame {
public:
    static constexpr ModeTuning tuning{
        .world = {.sortResolution = 1, .wrapsX = true, .wrapsY = true},
        .opening = {.showsPrompt = true, .aimTime = 1100ms},
        .TabPopCoinRate = 10,
        .TabSpeedPlayer = 250ms,
        .TabCDEat = 250,
        .readouts = {.score = signs::crops},
    };

    explicit SheepHarvest(Play& game);

    void setUp() override;
    void rule() override;
    int handedOverScore() const override { return eaten_; }

    /// What `mover` meets on `cell` of `layer`, with its consequences for the map.
    std::optional<TileResult> checkObstacleV2(Actor& mover, Cell cell, int layer, CheckType type, bool eatsCrops);
    /// One step of `mover`, tested ahead and, on the crop layer, where it stands.
    void objMoveV2(Actor& mover, std::optional<Direction> direction, Millis time);

private:
    void steer(Actor& sheep);
    void countEaten();
    void bringIn();
    bool objInteractionV2(Actor& intruder, Actor& sheep) override;
    std::optional<TileResult> checkCenter(Actor& mover, TilePlace place, int id, const Properties& tile,
                                          bool eatsCrops);

    int eaten_ = 0;    ///< Crops eaten, planted ones too.
    int standing_ = 0; ///< The crops left when last counted.
};

/// The sheep's numbers and names for the harvest.
extern const HarvestProfile sheepHarvestProfile;

} // namespace qdl
