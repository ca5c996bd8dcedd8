#pragma once

#include "gameplay/actors/actor_table.hpp"
#include "gameplay/effects/caster.hpp"
#include "gameplay/mode.hpp"
#include "gameplay/state.hpp"
#include "gameplay/tuning.hpp"
#include "platform/tilemap/map_data.hpp"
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

inline bool isResult(const std::optional<TileResult>& result, TileResult::Kind kind) {
    return result && result->kind == kind;
}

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
    bool isPlain = false; ///< No tile had anything to say.
    std::optional<Cell> warp;
};

/// What the harvest of every family shares: a maze of crops, walked tile by tile, with intruders, statuses and
/// power-ups. A family's mode adds its own tile check, its own step and its own rule, with the numbers and names of
/// its profile.
class HarvestGame : public Mode {
public:
    HarvestGame(Play& game, const HarvestProfile& harvest);

    HarvestRecord& record(Actor& actor) { return records_[actor]; }
    const HarvestData& data() const { return data_; }
    /// What the intruders' behaviours and mover see of this game.
    const IntruderWorld& intruderWorld() const { return world_; }

protected:
    /// Reads the map and places the intruders and the player. Throws Error for a map without a start.
    void setUpHarvest();
    /// Makes a summoned intruder stand near the player, or holds every intruder fast.
    void runSummon(Actor& player);
    /// Counts down the intruders' statuses, settles contact and moves them by their traits.
    void runIntruders(Actor& player);
    /// An intruder on the player's cell: a punch knocks it out, or the player is hit. Returns whether it was.
    virtual bool objInteractionV2(Actor& intruder, Actor& player);

    // Tile helpers, for the families' tile checks.
    std::optional<TileResult> pipeRule(const Actor& mover, std::optional<std::string_view> pipe) const;
    std::optional<TileResult> openGate(Actor& mover, TilePlace place, const Properties& tile);
    std::optional<TileResult> takeKey(Actor& mover, TilePlace place, int id, const Properties& tile);
    std::optional<TileResult> powerTile(TilePlace place, const Properties& tile, std::string_view ptile);
    std::optional<TileResult> eatCrop(Actor& mover, TilePlace place, int id, const Properties& tile);

    // Step helpers, for the families' steps.
    /// The step of `mover` towards `direction`, or none while it has no way, is hit, or may not move.
    std::optional<StepPlan> planStep(Actor& mover, std::optional<Direction> direction, Millis time);
    /// A wall ahead refuses the step; a gate ahead that opens shows itself.
    void meetFront(StepPlan& plan, const std::optional<TileResult>& front);
    /// Shows the walk, unless the step shows its eating or a status holds the animation, and takes the step.
    void walkStep(Actor& mover, StepPlan& plan);
    void leaveTile(Actor& mover, StepPlan& plan, const TileResult& tile);
    void leaveCrop(Actor& mover, StepPlan& plan, const TileResult& crop);
    void takeStep(Actor& mover, StepPlan& plan);
    /// A tap, or a swipe, that a status waits for is spent on it; the swipe also turns a mover that may move.
    void spendTap(Actor& mover);
    void spendSwipe(Actor& mover);

    /// The icon of an eaten crop, from the sheets of the level's land.
    SheetCell cropIcon(const TileResult& crop) const;
    /// Shows an icon that swells and fades where it is, or that pops up and back.
    void fadeIcon(const SheetCell& icon, Vec2 at, CastStyle style = CastStyle::expandFade);
    void popIcon(const SheetCell& icon, Vec2 at);
    void showOpenedGate(Cell cell, const TileResult& gate);

    /// A star dot or head eaten; only a family with stars has them.
    virtual void onStarCrop(const TileResult& /*crop*/) {}
    /// A step that no tile had anything to say about has started.
    virtual void onPlainStep() {}
    /// A harvest sweep of `harvester` reaches `cell`, at once, behind a wall too.
    virtual void onSwept(Actor& /*harvester*/, Cell /*cell*/) {}

    const HarvestProfile& harvest_;
    HarvestData data_;
    std::optional<PowerUps> powerUps_;
    IntruderWorld world_;

private:
    void placeIntruders();
    void placePlayer();
    void leavePowerTile(Actor& mover, StepPlan& plan, const TileResult& tile);
    void warpTo(Actor& mover, Cell cell);
    std::optional<int> eatStarTile(Cell cell, bool isHead, const Properties& tile);
    void sweepFrom(Actor& mover, Cell cell, bool plants, const Properties& tile);
    void lightTile(TilePlace place, int lit, int idle);
    CropWorld cropWorld();

    ActorTable<HarvestRecord> records_;
    Actors summoned_; ///< They stand, and join no list that the rule walks.
};

} // namespace qdl
