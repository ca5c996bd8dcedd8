/*
 * Decides what a tile means to a mover, be it the tile ahead or the one under it. checkObstacleV2
 * settles empty tiles and the view ahead itself, and hands the centre of a filled tile to
 * checkCenter. The two share dirPipe in the mover's record: checkCenter stores the pipe that the
 * mover stands in, and later checks pass it to pipeRule when they meet an empty tile.
 */
#include "gameplay/play.hpp"
#include "rabbit/rabbit_harvest.hpp"
#include "rabbit/rabbit_objects.hpp"

namespace qdl {
namespace {

using Kind = TileResult::Kind;

TileResult stop() {
    return {.kind = Kind::stop};
}

} // namespace

std::optional<TileResult> RabbitHarvest::checkObstacleV2(Actor& mover, Cell cell, int layer, CheckType type,
                                                         bool eatsCrops) {
    HarvestRecord& status = record(mover);
    TileMap& map = play.tileEngine;
    const int id = map.tileAt(cell, layer);
    const Properties* tile = map.propertiesOf(id);
    if (!tile || tile->empty()) {
        if (type == CheckType::center && layer == harvest_.layers.walls)
            status.dirPipe.reset();
        return pipeRule(mover, status.dirPipe);
    }
    if (type == CheckType::center)
        return checkCenter(mover, {cell, layer}, id, *tile, eatsCrops);
    // A solid tile lets through just the side it names: friendly passes a tilvane and stops the
    // others, hostile does the reverse, and a different value stops everyone.
    if (const auto solid = tile->text("solid"))
        return *solid == (mover.p.characterType == characters::tilvane ? "friendly" : "hostile")
                   ? std::nullopt
                   : std::optional(stop());
    if (const auto pipe = tile->text("pipe"))
        return pipeRule(mover, pipe);
    if (const auto obstacle = tile->text("obstacle")) {
        if (*obstacle == "getBlock" || *obstacle == "getRock")
            return stop();
        return *obstacle == "getGate" ? openGate(mover, {cell, layer}, *tile) : std::nullopt;
    }
    status.dirPipe.reset();
    return std::nullopt;
}

std::optional<TileResult> RabbitHarvest::checkCenter(Actor& mover, TilePlace place, int id, const Properties& tile,
                                                     bool eatsCrops) {
    HarvestRecord& status = record(mover);
    TileMap& map = play.tileEngine;
    const auto [cell, layer] = place;
    std::optional<TileResult> answer;
    if (const auto pipe = tile.text("pipe")) {
        answer = pipeRule(mover, pipe);
        // Copied, because `pipe` is only a view of text that belongs to the tile.
        status.dirPipe = std::string(*pipe);
    }
    // Other movers get the pipe's answer alone, and leave crops, gates and keys untouched.
    if (mover.p.characterType != characters::tilvane)
        return answer;
    if (tile.has("crop"))
        return eatsCrops ? eatCrop(mover, place, id, tile) : answer;
    if (const auto ptile = tile.text("ptile"))
        return powerTile(place, tile, *ptile);
    if (const auto obstacle = tile.text("obstacle")) {
        // An obstacle other than getMud is cleared once it is stood on, so it acts a single time.
        if (*obstacle != "getMud")
            map.setTile(cell, layer, 0);
        TileResult result{.kind = Kind::obstacle, .name = std::string(*obstacle)};
        // A gate that a push has carried the rabbit onto opens with its own icon, as one met ahead does.
        if (const auto pair = numberIn(tile.whole("pair")); pair && *obstacle == "getGate")
            result.frame = harvest_.tiles.gateIcons + *pair;
        return result;
    }
    if (tile.text("pickup") == "key")
        return takeKey(mover, place, id, tile);
    if (const auto powerUp = tile.text("powerup"))
        return TileResult{.kind = Kind::powerup, .name = std::string(*powerUp)};
    return answer;
}

} // namespace qdl
