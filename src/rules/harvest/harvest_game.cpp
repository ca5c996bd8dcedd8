/*
 * Sets up a harvest level and runs its intruders. setUpHarvest scans the map into data_ and places
 * the actors; after that runSummon and runIntruders work on them through the HarvestRecord that
 * record() gives for each. Setup has to come first, since the player's start and the opening score
 * are read from data_. Contact goes through objInteractionV2, which a family's mode can override,
 * and movement is left to objMvmControl, which sees the game through world_.
 */
#include "rules/harvest/harvest_game.hpp"

#include "gameplay/actors/actions.hpp"
#include "gameplay/actors/animation.hpp"
#include "gameplay/actors/factory.hpp"
#include "gameplay/play.hpp"
#include "platform/base/error.hpp"
#include "rules/shared_kinds.hpp"

#include <algorithm>

namespace qdl {
namespace {

constexpr Hit contactHit{.dmg = 5, .time = 750ms};
constexpr int mostSummonReach = 3; ///< Cells right and down of the summoner.
constexpr Vec2 summonedSize{48, 48};
constexpr Millis summonedStep = 300ms;
constexpr int subLevels = 3;

/// The marker's own sub-level, unless the cell's pair marker names one; none when it names one outside 1 to 3.
std::optional<int> subLevelOf(const TileMap& map, const HarvestLayers& layers, Cell cell) {
    // Works only on a cell with a spawn marker: `marker` is used untested, as placeIntruders has
    // already found a hostile property there. A missing number counts as level 1, while 0 or 4
    // gives none.
    const Properties* pair = map.propertiesAt(cell, layers.pairs);
    const Properties* marker = map.propertiesAt(cell, layers.spawns);
    const auto level = pair && pair->has("subPair") ? pair->whole("subPair") : marker->whole("diversity");
    return numberIn(level.value_or(1), subLevels);
}

} // namespace

// The profile is kept by reference and must outlive the game. The lambda may not be called during
// construction, because records_ is declared after world_ and does not exist yet.
HarvestGame::HarvestGame(Play& game, const HarvestProfile& harvest)
    : Mode(game), harvest_(harvest), world_{game, harvest_.layers,
                                            [this](Actor& actor) -> HarvestRecord& { return record(actor); }} {}

CropWorld HarvestGame::cropWorld() {
    const auto iconOf = [this](int tile) {
        // Frames count from 1: firstPlainCropTile itself gives frame 1, the tile two after it
        // frame 3.
        return cropIcon({.kind = TileResult::Kind::crop,
                         .name = "normal",
                         .frame = tile - (harvest_.tiles.firstPlainCropTile - 1)});
    };
    // Lends data_.nCrops by reference, so that a timer which fires later changes this game's own
    // count.
    return {play, *this, harvest_.layers, harvest_.tiles, data_.nCrops, iconOf, {}};
}

void HarvestGame::setUpHarvest() {
    powerUps_.emplace(play.context.saveBox.progress().tlvpups.list(play.request.mode));
    data_ = scanHarvest(play.tileEngine, harvest_.layers, harvest_.respawn, play.platform.console);
    play.hudTexts.textTime->isVisible = false;
    // Tested before an actor is placed, since placePlayer takes the front of this list.
    if (data_.tPlayerRP.empty())
        throw Error("the map has no start for the player");
    placeIntruders();
    placePlayer();
    // The score starts at the number of crops on the map.
    play.gpState.curScore = data_.nCrops;
    play.showScore();
}

void HarvestGame::placeIntruders() {
    const TileMap& map = play.tileEngine;
    const HarvestLayers& layers = harvest_.layers;
    for (int x = 1; x <= map.width(); ++x)
        for (int y = 1; y <= map.height(); ++y) {
            const Cell cell{x, y};
            const auto name = map.property(cell, layers.spawns, "hostile");
            const auto kind = std::ranges::find(harvest_.intruders, name.value_or(""), &IntruderKind::name);
            // `name` is tested too, since value_or would let a cell without the property match a
            // kind with an empty name.
            if (!name || kind == harvest_.intruders.end())
                continue;
            const auto subLevel = subLevelOf(map, layers, cell);
            if (!subLevel) {
                play.platform.console.print("the intruder at {} {} has no sub-level from 1 to 3", x, y);
                continue;
            }
            const int level = *subLevel;
            // Levels count from 1 and the profile's tables from 0, so level 3 reads entry 2. A
            // shorter table makes `at` throw.
            const auto index = static_cast<std::size_t>(level - 1);
            Actor& intruder =
                *genMapObject(play, kinds::hostile, cell,
                              {.sheet = std::string(harvest_.intruderSheet), .set = kind->idx, .subSet = level});
            intruder.p.mvspd = kind->mvSpd.at(index);
            HarvestRecord& entry = record(intruder);
            initStatus(entry, intruder);
            entry.traits.moveTrait = kind->moveTrait.at(index);
            entry.traits.abilityTrait = kind->abilityTrait;
            entry.mvTimer = {.cnt = kind->mvCD.at(index) - 1, .cntRng = 1, .cd = kind->mvCD.at(index)};
            entry.actTimer = {.cnt = 0, .cntRng = 1, .cd = kind->actCD};
        }
}

void HarvestGame::placePlayer() {
    // Of several starts the first one scanned is used: the lowest x, and within it the lowest y.
    Actor& player = *genMapObject(play, kinds::player, data_.tPlayerRP.front(), mainCharacter(play));
    objAnimate(player, harvest_.sequences.walk(Direction::d), Animate::setframe);
    initStatus(record(player), player);
}

void HarvestGame::runSummon(Actor& player) {
    HarvestRecord& status = record(player);
    // The request is cleared as it is read, so it acts once, however often this is called
    // afterwards.
    switch (std::exchange(status.tabStatus.Summon, SummonKind::none)) {
    case SummonKind::smnVine:
        for (const auto& intruder : play.pool.hostile) {
            applyStatus(play, harvest_.words, *intruder, record(*intruder), "getStuck");
            // A step under way is cut short as well, since runIntruders only decides whether a new
            // one begins.
            intruder->cancelMove();
            objAnimate(*intruder, harvest_.standing(intruder->shownFacing()), Animate::force);
        }
        break;
    case SummonKind::smnRusher: {
        // It stands, and joins no list, so that nothing it does can harm the one who called it.
        const Cell offset{play.random.whole(1, mostSummonReach), play.random.whole(1, mostSummonReach)};
        // Both offsets are at least 1, so it is never put on the player's own cell: from 5 5 it
        // lands between 6 6 and 8 8.
        Actor& summoned = *genMapObject(play, kinds::summon, player.cell() + offset,
                                        {.sheet = std::string(harvest_.intruderSheet),
                                         .set = play.random.upTo(static_cast<int>(harvest_.intruders.size())),
                                         .displaySize = summonedSize,
                                         .list = &summoned_});
        summoned.p.mvspd = summonedStep;
        initStatus(record(summoned), summoned);
        break;
    }
    case SummonKind::none: break;
    }
}

void HarvestGame::runIntruders(Actor& player) {
    // Taken once, so that every intruder in this pass is given the same target cell.
    const Target target{&player, player.cell()};
    for (const auto& handle : play.pool.hostile) {
        Actor& intruder = *handle;
        HarvestRecord& entry = record(intruder);
        // Comes before the tests below, so that statuses are also checked for an intruder that is
        // hit or victorious.
        checkStatus(intruder, entry);
        if (intruder.p.isHitten || entry.isVictorious)
            continue;
        if (!entry.isEther && intruder.cell() == player.cell())
            objInteractionV2(intruder, player);
        if (!intruder.isMoving() && entry.tabStatus.Movement != MovementStatus::onStuck)
            objMvmControl(world_, intruder, target);
    }
}

// The order matters: a player in ether is passed over and spends no punch; next, a punch loses one
// use and turns the hit on the intruder; only then is the player hit.
bool HarvestGame::objInteractionV2(Actor& intruder, Actor& player) {
    HarvestRecord& status = record(player);
    if (status.isEther)
        return false;
    if (status.tabStatus.Equip == Equipment::eqpPunch) {
        --status.cntStatus.EquipNum;
        objHit(play, intruder, contactHit);
        return false;
    }
    objHit(play, player, contactHit);
    return true;
}

} // namespace qdl
