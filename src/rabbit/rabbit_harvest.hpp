#pragma once

#include "gameplay/actors/actor_table.hpp"
#include "gameplay/mode.hpp"
#include "gameplay/state.hpp"
#include "platform/tilemap/map_data.hpp"
#include "rabbit/rabbit_stars.hpp"
#include "rules/harvest/crops.hpp"
#include "rules/harvest/harvest_map.hpp"
#include "rules/harvest/intruders.hpp"
#include "rules/harvest/statuses.hpp"

#include <optional>
#include <string>

namespace qdl {

/// What a tile means to a mover that meets it.
struct TileResult {
    enum class Kind { stop, obstacle, crop, ptile, pickup, powerup };
    Kind kind = Kind::stop;
    std::string name;
    int frame = 0;                      ///< The icon of what was taken or opened.
    std::optional<int> group;           ///< Of a star dot or head.
    std::optional<Direction> direction; ///< Of a force tile; none for a random one.
    bool isRandom = false;              ///< A force tile that pushes any way.
    int pair = 0;                       ///< Of a warp.
    int number = 0;                     ///< Of a warp within its pair.
};

enum class CheckType { front, center };

/// A cell of one layer.
struct TilePlace {
    Cell cell;
    int layer = 0;
};

/// Where a step goes and how, as the tiles that it leaves and enters decide.
struct StepPlan {
    Direction way;
    Cell target;
    Millis time;
    bool refused = false;
    bool eats = false;    ///< Its eating shows in place of its walk.
    bool isPlain = false; ///< No tile had anything to say: a run of star dots ends.
    std::optional<Cell> warp;
};

/// The rabbit's harvest: it walks the maze tile by tile in its facing, eats every crop and gathers stars, and the
/// level is cleared when no crop is left. An intruder that reaches it ends the run.
class RabbitHarvest : public Mode {
public:
    static constexpr ModeTuning tuning{
        .world = {.sortResolution = 4},
        .opening = {.showsPrompt = true, .aimTime = 1100ms},
        .TabPopCoinRate = 10,
        .TabSpeedPlayer = 250ms,
        .TabCDEat = 250,
    };

    explicit RabbitHarvest(Play& game);

    void setUp() override;
    void rule() override;

    HarvestRecord& record(Actor& actor) { return records_[actor]; }
    const HarvestData& data() const { return data_; }

    /// What `mover` meets on `cell` of `layer`, with its consequences for the map.
    std::optional<TileResult> checkObstacleV2(Actor& mover, Cell cell, int layer, CheckType type, bool eatsCrops);
    /// One step of `mover`: the tiles that it leaves and enters decide where it goes, and how fast.
    void objMoveV2(Actor& mover, std::optional<Direction> direction, Millis time);

private:
    void placeIntruders();
    void placePlayer();
    void aimCamera();

    void stepPlayer(Actor& rabbit);
    void spendSwipe(Actor& rabbit);
    void runSummon(Actor& rabbit);
    void runIntruders(Actor& rabbit);
    void objInteractionV2(Actor& intruder, Actor& rabbit);
    void clearLevel();

    std::optional<TileResult> eatCrop(Actor& mover, Cell cell, int layer, int id, const Properties& tile);
    std::optional<TileResult> checkCenter(Actor& mover, TilePlace place, int id, const Properties& tile,
                                          bool eatsCrops);
    CropWorld cropWorld();
    std::optional<TileResult> pipeRule(const Actor& mover, std::optional<std::string_view> pipe) const;
    void leaveTile(Actor& mover, StepPlan& plan, const TileResult& tile);
    void leavePowerTile(Actor& mover, StepPlan& plan, const TileResult& tile);
    void leaveCrop(Actor& mover, StepPlan& plan, const TileResult& crop);
    void takeStep(Actor& mover, StepPlan& plan);
    void warpTo(Actor& mover, Cell cell);
    std::optional<TileResult> powerTile(TilePlace place, const Properties& tile, std::string_view ptile);
    std::optional<int> eatStarTile(Cell cell, bool isHead, const Properties& tile);
    void sweepFrom(Actor& mover, Cell cell, bool plants, const Properties& tile);
    void lightTile(TilePlace place, int lit, int idle);

    const HarvestProfile& harvest_;
    ActorTable<HarvestRecord> records_;
    HarvestData data_;
    std::optional<PowerUps> powerUps_;
    IntruderWorld world_;
    RabbitStars stars_;
    int comboBuffer_ = 0; ///< Plain steps that a run of star dots may still take.
    Actors summoned_;     ///< They stand, and join no list that the rule walks.
};

} // namespace qdl
