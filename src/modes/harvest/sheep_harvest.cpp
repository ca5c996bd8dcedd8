/*
 * Sets up the crop harvest with a sheep as its player, on top of the shared `HarvestGame`, which
 * it feeds with a profile of layers, tiles, intruders and sequences. Each frame turns the player's
 * input into at most one new step, runs the intruders, and then compares the crop count with the
 * last one to learn what was eaten. A step looks at the tile being left and at the one ahead, and
 * both results shape the plan that is finally walked. The game is won when no crop is left.
 */
#include "modes/harvest/sheep_harvest.hpp"

#include "gameplay/actors/animation.hpp"
#include "gameplay/effects/crash.hpp"
#include "gameplay/hud/hud.hpp"
#include "gameplay/map/dressing.hpp"
#include "gameplay/play.hpp"
#include "modes/sheep_objects.hpp"

#include <algorithm>
#include <array>

namespace qdl {
namespace {

using Kind = TileResult::Kind;

constexpr double blockSize = 32;
constexpr Cell fieldLogoCorner{12, 11}; ///< Where no place in view of the sheep's start is free of walls.

// The array takes its length from the rows, and the profile below hands the whole table to the
// game.
constexpr auto intruderKinds = std::to_array<IntruderKind>({
    {"Cactus", 1, {400ms, 325ms, 300ms}, {10, 10, 10}, 10, {"Bounce", "Bounce", "Bounce"}},
    {"SlimeS", 2, {400ms, 325ms, 300ms}, {120, 120, 120}, 10, {"Normal", "Normal", "Normal"}, "spitSlime"},
    {"Jellyfish", 3, {400ms, 325ms, 300ms}, {10, 10, 10}, 10, {"FloatWander", "FloatApproach", "Wander"}, "Fly"},
    {"Ghost", 4, {600ms, 600ms, 600ms}, {120, 120, 120}, 10, {"Float1D", "Chase", "Chase"}},
    {"Octapus", 5, {400ms, 325ms, 300ms}, {10, 10, 10}, 10, {"Normal", "Normal", "Normal"}},
    {"Robot", 6, {400ms, 325ms, 300ms}, {10, 10, 10}, 10, {"Route", "Route", "Route"}},
    {"Puppet", 7, {400ms, 325ms, 300ms}, {10, 10, 10}, 10, {"ChargeWait", "Normal", "Normal"}, "Revive"},
    {"Spider", 8, {400ms, 325ms, 300ms}, {10, 10, 10}, 10, {"Normal", "Normal", "Normal"}, "spitWeb"},
    {"Frog", 9, {400ms, 325ms, 300ms}, {10, 10, 10}, 10, {"Strike", "Strike", "Strike"}},
    {"Mouse", 10, {400ms, 325ms, 300ms}, {10, 10, 10}, 10, {"Flee", "Normal", "FloatFlee"}, "DropItem"},
    {"Bird", 11, {400ms, 325ms, 300ms}, {10, 10, 10}, 10, {"FloatWander_Rot", "Float1D_Rot", "OneWay"}, "Fly"},
    {"Wolf", 12, {400ms, 325ms, 300ms}, {240, 10, 10}, 120, {"Dive", "Strike", "Track"}},
});

TileResult stop() {
    return {.kind = Kind::stop};
}

/// What no step passes, and what hides the ground under it for good.
bool isWall(const Properties& tile) {
    // Tiles marked solid and the two named obstacles count as walls. The same test stops steps and
    // keeps the logo off such cells, so a new kind of wall added here affects both.
    const auto obstacle = tile.text("obstacle");
    return tile.has("solid") || obstacle == "getBlock" || obstacle == "getRock";
}

} // namespace

// Walls and crops share layer 3, so one tile lookup serves both, and the `CheckType` decides
// whether a tile is judged as ground being left or as something ahead. Spawns, steers and free
// marks share layer 8 in the same way.
const HarvestProfile sheepHarvestProfile{
    .layers = {.walls = 3, .crops = 3, .spawns = 8, .steers = 8, .pairs = 9, .freeMarks = 8},
    .tiles = {.rotatingArrow = 476,
              .multiCrop = 336,
              .chargeIdle = 469,
              .chargeLit = 470,
              .stubs = 294,
              .stubVariants = 4,
              .planted = 325,
              .plantedVariants = 8,
              .harvested = 300,
              .harvestedVariants = 8,
              .eatenCropLeavesGround = true,
              .firstItemTile = 289,
              .firstPlainCropTile = 289},
    .words = {.shield = "getCover", .web = "getWebbed"},
    .respawn = "sheep",
    .intruders = intruderKinds,
    .intruderSheet = "_enm2",
    .plainCrops = {"_itm", 42, 42, 1, SheetSet::gameplay},
    .specialCrops = {"_itm", 42, 42, 1, SheetSet::gameplay},
    .extraItems = {"_itmEX1", 42, 42, 1, SheetSet::gameplay},
    .sequences = {.walk = {"mv"}, .eat = {"et"}, .hit = {"ht"}, .sleep = {"sl"}, .jump = {"jp"}, .fall = {"fl"}},
    .playsEatingSequence = true,
    .standing = {"st"},
    .victory = {"st"},
};

SheepHarvest::SheepHarvest(Play& game) : HarvestGame(game, sheepHarvestProfile) {}

void SheepHarvest::setUp() {
    // Comes first, since the player and the crop count used below have to exist.
    setUpHarvest();
    play.GM.uipasoy = belowTopBanner;
    Actor& sheep = play.player();
    sheep.p.characterType = characters::playerSheep;
    TileMap& map = play.tileEngine;
    stampLogo(play, logoCornerNear(play, sheep.cell(), viewReach(play, blockSize), fieldLogoCorner, isWall));
    map.camera().setBlockSize(blockSize);
    map.camera().follow(handleOf(sheep));
    // Starts level with the field, so that the first frame does not take the whole crop for a
    // change.
    standing_ = data_.nCrops;
}

void SheepHarvest::rule() {
    Actor& sheep = play.player();
    turnArrows(data_, play.tileEngine, harvest_.layers, harvest_.tiles);
    steer(sheep);
    runSummon(sheep);
    runIntruders(sheep);
    if (sheep.p.isHitten)
        crashShake(play);
    checkStatus(sheep, record(sheep));
    // Runs after the sheep and the intruders have acted, so that crops eaten in this frame count
    // before the check for the end. The score shown is the number of crops still standing.
    countEaten();
    play.gpState.curScore = data_.nCrops;
    play.showScore();
    // `eaten_` keeps a field that starts without crops from ending at once, and a sheep that is
    // down has to get up before the harvest is brought in.
    if (data_.nCrops == 0 && eaten_ > 0 && !sheep.p.isHitten)
        bringIn(); // The last crop is eaten.
}

/// Nothing is left to win: the harvest is in, to applause.
void SheepHarvest::bringIn() {
    play.taud.play("applause");
    play.taud.playAny("sheep");
    play.endGame();
}

/// Planted crops raise the count, and eaten ones lower it, a sweep's a little later.
void SheepHarvest::countEaten() {
    // Going from 12 crops to 9 adds 3, and from 9 to 11 adds nothing. It is the net change of a
    // frame that counts, so a crop planted and one eaten in the same frame cancel out.
    eaten_ += std::max(standing_ - data_.nCrops, 0);
    standing_ = data_.nCrops;
}

/// A swipe turns the sheep at once; it takes the new way at its next step.
void SheepHarvest::steer(Actor& sheep) {
    GpState& state = play.gpState;
    HarvestRecord& status = record(sheep);
    if (state.nswp && status.isMovable)
        sheep.p.dirFacing = state.dswp;
    // Comes after the swipe, so a slip overrides what the player asked for.
    if (status.tabStatus.dirSlip)
        sheep.p.dirFacing = status.tabStatus.dirSlip;
    spendTap(sheep);
    spendSwipe(sheep);
    // The facing has changed by now, but a step under way is left to finish, and a sheep that may
    // not move starts none.
    if (sheep.isMoving() || !status.isMovable)
        return;
    // A stopped sheep starts again at once only on a new swipe; otherwise it goes through the
    // branch below and loses a frame.
    if (!sheep.p.isHitten && (!sheep.p.isStopped || state.nswp)) {
        state.nswp = false;
        sheep.p.isStopped = false;
        objMoveV2(sheep, sheep.p.dirFacing, status.mvspd_mod);
        // The way really taken becomes the current swipe, so a direction forced by a slip is also
        // what the sheep holds to afterwards.
        state.dswp = sheep.p.dirFacing;
    } else if (sheep.p.isStopped && sheep.p.dirFacing) {
        // It tries its way again next frame: a sheep held by a web or a stun walks on once it is free.
        sheep.p.isStopped = false;
        objAnimate(sheep, harvest_.sequences.walk(*sheep.p.dirFacing), Animate::setframe);
    }
}

/// A sheep that is knocked down leaves its intruder standing over it.
bool SheepHarvest::objInteractionV2(Actor& intruder, Actor& sheep) {
    // The shared rules decide first; when they report false, the intruder keeps its pose and gets
    // no victory.
    if (!HarvestGame::objInteractionV2(intruder, sheep))
        return false;
    record(intruder).isVictorious = true;
    objAnimate(intruder, harvest_.victory(intruder.shownFacing()), Animate::force);
    return true;
}

void SheepHarvest::objMoveV2(Actor& mover, std::optional<Direction> direction, Millis time) {
    // No plan means no step, and then neither tile is looked at, so nothing is eaten or opened.
    std::optional<StepPlan> plan = planStep(mover, direction, time);
    if (!plan)
        return;
    const HarvestLayers& layers = harvest_.layers;
    std::optional<TileResult> center;
    // The tile underfoot is handled before the one ahead, so a crop is eaten even if the way turns
    // out to be blocked. Movers with this flag off leave their own tile alone.
    if (record(mover).isChkCurTileON)
        center = checkObstacleV2(mover, mover.cell(), layers.crops, CheckType::center, true);
    // What lies ahead goes into the plan before the tile being left does, and `walkStep` sees the
    // outcome of both.
    meetFront(*plan, checkObstacleV2(mover, plan->target, layers.walls, CheckType::front, false));
    if (isResult(center, Kind::crop))
        leaveCrop(mover, *plan, *center);
    else if (center)
        leaveTile(mover, *plan, *center);
    walkStep(mover, *plan);
}

std::optional<TileResult> SheepHarvest::checkObstacleV2(Actor& mover, Cell cell, int layer, CheckType type,
                                                        bool eatsCrops) {
    TileMap& map = play.tileEngine;
    // A target can lie past the edge of the map, so it is wrapped before the lookup, and later
    // changes use the wrapped cell too.
    const Cell wrapped = map.grid().wrapped(cell);
    const int id = map.tileAt(wrapped, layer);
    const Properties* tile = map.propertiesOf(id);
    if (!tile || tile->empty())
        return std::nullopt;
    if (type == CheckType::center)
        return checkCenter(mover, {wrapped, layer}, id, *tile, eatsCrops);
    // Tested before the gate, so a tile that is both solid and a gate stays shut.
    if (isWall(*tile))
        return stop();
    if (tile->text("obstacle") == "getGate")
        return openGate(mover, {wrapped, layer}, *tile);
    return std::nullopt;
}

std::optional<TileResult> SheepHarvest::checkCenter(Actor& mover, TilePlace place, int id, const Properties& tile,
                                                    bool eatsCrops) {
    // Intruders cross crops, power tiles and keys without using them up.
    if (!play.isPlayer(mover))
        return std::nullopt;
    // The first match wins from here on. A crop returns even when it is not to be eaten, so its
    // other properties are not looked at.
    if (tile.has("crop"))
        return eatsCrops ? eatCrop(mover, place, id, tile) : std::nullopt;
    if (const auto ptile = tile.text("ptile"))
        return powerTile(place, tile, *ptile);
    if (const auto obstacle = tile.text("obstacle")) {
        // Mud stays for the next visit, while any other obstacle is used up by being stepped on:
        // its tile is set to 0.
        if (*obstacle != "getMud")
            play.tileEngine.setTile(place.cell, place.layer, 0);
        return TileResult{.kind = Kind::obstacle, .name = std::string(*obstacle)};
    }
    if (tile.text("pickup") == "key")
        return takeKey(mover, place, id, tile);
    // This only reports the name; unlike the obstacles above, the tile is not cleared here.
    if (const auto powerUp = tile.text("powerup"))
        return TileResult{.kind = Kind::powerup, .name = std::string(*powerUp)};
    return std::nullopt;
}

} // namespace qdl
