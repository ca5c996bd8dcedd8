/*
 * Decides what a tile does to the mover that meets it. Each method reads the tile's properties,
 * changes the map, the keys or the shared harvest data at once, and returns a TileResult from
 * which the step is then adjusted; an empty result leaves the step alone. eatCrop is the centre
 * for crops: it hands star tiles and sweeps to their own methods, then lowers the crop count and
 * writes what is left on the cell. Some tiles are written a second time later, through the play's
 * timeline.
 */
#include "gameplay/play.hpp"
#include "rules/harvest/harvest_game.hpp"

#include <algorithm>

namespace qdl {
namespace {

using Kind = TileResult::Kind;

constexpr Millis litTime = 3000ms;
constexpr Millis stubAgain = 60ms; ///< After which a special crop's stub is written once more.

TileResult stop() {
    return {.kind = Kind::stop};
}

// A "v" pipe lets a mover through up and down, an "h" pipe left and right. Another name is a
// one-way pipe that only its own direction passes; if the name gives no direction, every facing is
// refused.
bool refuses(std::string_view pipe, Direction facing) {
    if (pipe == "v")
        return facing == Direction::l || facing == Direction::r;
    if (pipe == "h")
        return facing == Direction::u || facing == Direction::d;
    return parseDirection(pipe) != facing;
}

} // namespace

// Without a pipe rule or a facing there is nothing to refuse.
std::optional<TileResult> HarvestGame::pipeRule(const Actor& mover, std::optional<std::string_view> pipe) const {
    if (!pipe || !mover.p.dirFacing || !refuses(*pipe, *mover.p.dirFacing))
        return std::nullopt;
    return stop();
}

// Takes one key of the gate's pair and clears the gate, so a second gate of that pair needs
// another key. A gate without a valid pair number stays shut. Pairs count from 1 and the key array
// from 0, hence the less one.
std::optional<TileResult> HarvestGame::openGate(Actor& mover, TilePlace place, const Properties& tile) {
    HarvestRecord& status = record(mover);
    const auto pair = numberIn(tile.whole("pair"));
    if (!pair || status.keys.at(*pair - 1) <= 0)
        return stop();
    --status.keys.at(*pair - 1);
    play.tileEngine.setTile(place.cell, place.layer, 0);
    return TileResult{.kind = Kind::obstacle, .name = "getGate", .frame = harvest_.tiles.gateIcons + *pair};
}

// A key without a valid pair number stays on the map and has no effect. Frames count from 1: with
// the first extra item tile at 433, id 435 gives frame 3.
std::optional<TileResult> HarvestGame::takeKey(Actor& mover, TilePlace place, int id, const Properties& tile) {
    const auto pair = numberIn(tile.whole("pair"));
    if (!pair)
        return std::nullopt;
    ++record(mover).keys.at(*pair - 1);
    play.tileEngine.setTile(place.cell, place.layer, 0);
    return TileResult{.kind = Kind::pickup, .name = "key", .frame = id - (harvest_.tiles.firstExtraItemTile - 1)};
}

std::optional<TileResult> HarvestGame::powerTile(TilePlace place, const Properties& tile, std::string_view ptile) {
    const HarvestTiles& tiles = harvest_.tiles;
    if (ptile == "force" || ptile == "rotForce") {
        const auto dir = tile.text("dir").value_or("");
        // A turning arrow acts like a fixed one, by the direction its present tile carries. "rnd"
        // leaves the choice to the moment the mover steps off.
        return TileResult{
            .kind = Kind::ptile, .name = "force", .direction = parseDirection(dir), .isRandom = dir == "rnd"};
    }
    if (ptile == "getCharge")
        lightTile(place, tiles.chargeLit, tiles.chargeIdle);
    else if (ptile == harvest_.words.shield)
        lightTile(place, tiles.shieldLit, tiles.shieldIdle);
    else if (ptile == "getJump")
        lightTile(place, tiles.jumpLit, tiles.jumpIdle);
    else if (ptile == "getWarp") {
        // A warp is described by two tiles on one cell: its own gives the pair, the one on the
        // pairs layer its number in the pair. If either is missing, the warp does nothing.
        const auto pair = numberIn(tile.whole("warpPair"));
        const Properties* marker = play.tileEngine.propertiesAt(place.cell, harvest_.layers.pairs);
        const auto number = marker ? marker->whole("subPair") : std::nullopt;
        if (!pair || !number)
            return std::nullopt;
        return TileResult{.kind = Kind::ptile, .name = "getWarp", .pair = *pair, .number = *number};
    }
    return TileResult{.kind = Kind::ptile, .name = std::string(ptile)};
}

// Each call takes one off the crop count and writes the cell once, whatever the kind; the branches
// only choose the tile that stays, the icon's frame and the side effects.
std::optional<TileResult> HarvestGame::eatCrop(Actor& mover, TilePlace place, int id, const Properties& tile) {
    const auto [cell, layer] = place;
    TileMap& map = play.tileEngine;
    const HarvestTiles& tiles = harvest_.tiles;
    const std::string kind(tile.text("crop").value_or(""));
    // Drawn before the kind is looked at; kinds that leave something else overwrite it.
    int stub = tiles.stubs + play.random.upTo(tiles.stubVariants);
    TileResult result{.kind = Kind::crop, .name = kind, .frame = id - (tiles.firstItemTile - 1)};
    bool writesAgain = false;
    if (kind == "normal") {
        stub = tiles.eatenCropLeavesGround ? stub : 0;
        result.frame = id - (tiles.firstPlainCropTile - 1);
    } else if (kind == "bonus") {
        // It leaves its stub in every family, and the stub is written once only.
    } else if (kind == "multi") {
        // A plant without a number counts as one fruit, and one said to hold 7 where `mostFruits`
        // is 4 counts as 4.
        const int fruits = std::clamp(tile.whole("fruits").value_or(1), 1, tiles.mostFruits);
        // Evens out the decrement below: with 10 crops left the count goes to 11 and back to 10.
        if (fruits > 1)
            ++data_.nCrops; // It stays until its last fruit.
        // The tile of one fruit less; a bare plant, where the family draws one.
        stub = fruits > 1 || tiles.eatenCropLeavesGround ? tiles.multiCrop + fruits - 1 : 0;
        // Brings plants of every size to the same icon: with 3 fruits the frame goes back by 2.
        result.frame -= fruits - 1;
    } else if (kind == "starDot" || kind == "starHead") {
        stub = 0;
        result.group = eatStarTile(cell, kind == "starHead", tile);
    } else if (kind == "gen" || kind == "suck") {
        stub = tiles.eatenCropLeavesGround ? stub : 0;
        // Must come before the tile is overwritten below, as the sweep relies on the crop still
        // being there.
        sweepFrom(mover, cell, kind == "gen", tile);
    } else
        writesAgain = true;
    --data_.nCrops;
    map.setTile(cell, layer, stub);
    // Reached by the kinds without a branch of their own, such as "fast" or "dash". The id is
    // captured by value, so the second write repeats the same stub and draws no new one.
    if (writesAgain)
        play.timeline.after(*this, stubAgain, [&map, cell, layer, stub] { map.setTile(cell, layer, stub); });
    return result;
}

// A star tile without a valid group adds nothing to the combo or to a group, though eatCrop still
// counts it as eaten.
std::optional<int> HarvestGame::eatStarTile(Cell cell, bool isHead, const Properties& tile) {
    const auto group = numberIn(tile.whole(isHead ? "starHeadPair" : "starDotPair"));
    if (!group)
        return std::nullopt;
    StarGroup& stars = data_.stars.at(static_cast<std::size_t>(*group - 1));
    ++play.gpState.curCombo;
    if (!isHead)
        ++stars.got;
    else {
        std::erase(stars.heads, cell);
        // Only the first head activates the group; a second one leaves an activated or finished
        // group as it is.
        if (stars.state == StarGroupState::inactivated)
            stars.state = StarGroupState::activated;
    }
    return group;
}

/// The crop's tile is still on its cell, so that a square never plants on its own centre.
void HarvestGame::sweepFrom(Actor& mover, Cell cell, bool plants, const Properties& tile) {
    // A mover that has not stepped yet sweeps upwards. The fixed direction comes from the tile's
    // own "dirfix".
    const CropPattern pattern{.name = std::string(tile.text("area").value_or("none")),
                              .direction = record(mover).dirMoving.value_or(Direction::u),
                              .fixed = parseDirection(tile.text("dirfix").value_or("none"))};
    CropWorld world = cropWorld();
    if (plants)
        genCrops(world, cell, pattern);
    else {
        // Only a sweep that gathers crops reports the cells it reaches; planting needs no
        // callback.
        world.onReached = [this, &mover](Cell reached) { onSwept(mover, reached); };
        suckCrops(world, mover, cell, pattern);
    }
}

/// A family without a lit look for the tile leaves it as it is.
void HarvestGame::lightTile(TilePlace place, int lit, int idle) {
    if (lit == 0)
        return;
    TileMap& map = play.tileEngine;
    const auto [cell, layer] = place;
    map.setTile(cell, layer, lit);
    // Cell, layer and idle id are copied, since these locals are gone when the delay ends; the map
    // belongs to the play and is held by reference.
    play.timeline.after(*this, litTime, [&map, cell, layer, idle] { map.setTile(cell, layer, idle); });
}

} // namespace qdl
