/*
 * Reads the map's markers into a HarvestData and later works on what was found. scanHarvest visits
 * each cell once, hands arrows, warps and star tiles to their finders, and closes with checkPairs,
 * which can judge gaps only when the whole map is known. Mistakes in a map are printed on the
 * console and do not stop the scan. nextWarp and turnArrows then rely on what the scan has
 * settled, such as warps numbered without a gap.
 */
#include "rules/harvest/harvest_map.hpp"

#include "platform/base/console.hpp"
#include "platform/tilemap/tile_map.hpp"

namespace qdl {
namespace {

constexpr int arrowTurnFrames = 120;
// A letter's index plus one is its direction's number: u 1, r 2, d 3, l 4. turnArrows counts on
// this clockwise order.
constexpr std::array arrowLetters{"u", "r", "d", "l"};

// Without `value` the key alone is enough, whatever it holds.
bool holds(const TileMap& map, Cell cell, int layer, std::string_view key, std::optional<std::string_view> value = {}) {
    const auto found = map.property(cell, layer, key);
    return found && (!value || *found == *value);
}

// An arrow whose letter is missing or unknown stays out of tRotForce, and so never turns.
void findArrow(HarvestData& data, const TileMap& map, const HarvestLayers& layers, Cell cell, const Console& console) {
    const auto letter = map.property(cell, layers.walls, "dir");
    const auto dir = arrowNumber(letter.value_or(""));
    if (!dir) {
        console.print("a rotating arrow at {} {} has no direction", cell.x, cell.y);
        return;
    }
    // A cmdmv marker on the pairs layer makes the arrow turn counterclockwise.
    data.tRotForce.push_back({cell, *dir, map.has(cell, layers.pairs, "cmdmv")});
}

void findWarp(HarvestData& data, const TileMap& map, const HarvestLayers& layers, Cell cell, const Console& console) {
    // Not null here, since the scan calls this only for a cell that holds warpPair.
    const auto* tile = map.propertiesAt(cell, layers.walls);
    const auto pair = numberIn(tile->whole("warpPair"));
    if (!pair) {
        console.print("the warp at {} {} has no pair from 1 to 6", cell.x, cell.y);
        return;
    }
    const auto* marker = map.propertiesAt(cell, layers.pairs);
    // A warp without a number of 1 or more is left out silently. If two share a number, the later
    // one scanned replaces the first: of cells 2 5 and 7 1, the second stays.
    if (const auto number = marker ? marker->whole("subPair") : std::nullopt; number && *number >= 1)
        data.tWarperLoc[*pair - 1].insert_or_assign(*number, cell);
}

void findStarTile(HarvestData& data, const TileMap& map, const HarvestLayers& layers, Cell cell,
                  const Console& console) {
    const auto* tile = map.propertiesAt(cell, layers.crops);
    // One tile may carry both keys, so a bad group under one key moves on to the other instead of
    // returning.
    for (const auto& [key, isHead] : {std::pair{"starHeadPair", true}, {"starDotPair", false}}) {
        if (!tile->has(key))
            continue;
        const auto group = numberIn(tile->whole(key));
        if (!group) {
            console.print("the star dot at {} {} has no group from 1 to 6", cell.x, cell.y);
            continue;
        }
        StarGroup& stars = data.stars[*group - 1];
        (isHead ? stars.heads : stars.dots).push_back(cell);
    }
}

/// A fruit plant that does not say how many fruits it holds is eaten at one bite; a gate or a key outside the six
/// pairs never opens or is taken.
void checkTile(const TileMap& map, const HarvestLayers& layers, Cell cell, const Console& console) {
    if (holds(map, cell, layers.crops, "crop", "multi") && !map.propertiesAt(cell, layers.crops)->whole("fruits"))
        console.print("the fruit plant at {} {} has no fruits", cell.x, cell.y);
    const Properties* wall = map.propertiesAt(cell, layers.walls);
    const bool isPaired = wall && (wall->text("obstacle") == "getGate" || wall->text("pickup") == "key");
    if (isPaired && !numberIn(wall->whole("pair")))
        console.print("the gate or key at {} {} has no pair from 1 to 6", cell.x, cell.y);
}

/// A pair whose numbers leave a gap loses what follows the gap; a group without two heads is never lit.
void checkPairs(HarvestData& data, const Console& console) {
    for (int pair = 1; pair <= pairCount; ++pair) {
        auto& warps = data.tWarperLoc[pair - 1];
        int expected = 1;
        // `expected` grows with each warp that fits. Of the numbers 1, 2, 4 the first two stay: at
        // 4 the count stands at 3, so 4 goes with all that follow. Numbers that begin at 2 leave
        // the pair empty.
        for (auto warp = warps.begin(); warp != warps.end(); ++expected)
            if (warp->first == expected)
                ++warp;
            else {
                console.print("warp pair {} has no warp {}", pair, expected);
                warps.erase(warp, warps.end());
                break;
            }
        StarGroup& stars = data.stars[pair - 1];
        // A group number that the map does not use has no heads, and passes without a message.
        if (!stars.heads.empty() && stars.heads.size() != 2) {
            console.print("star group {} has {} heads, not two", pair, stars.heads.size());
            stars.state = StarGroupState::finished;
        }
    }
}

} // namespace

// A missing value and one out of range both give none, so callers need a single test.
std::optional<int> numberIn(std::optional<int> value, int count) {
    if (value && *value >= 1 && *value <= count)
        return value;
    return std::nullopt;
}

std::optional<int> arrowNumber(std::string_view letter) {
    for (std::size_t index = 0; index < arrowLetters.size(); ++index)
        if (letter == arrowLetters[index])
            return static_cast<int>(index) + 1;
    return std::nullopt;
}

HarvestData scanHarvest(const TileMap& map, const HarvestLayers& layers, std::string_view respawn,
                        const Console& console) {
    HarvestData data;
    for (int x = 1; x <= map.width(); ++x)
        for (int y = 1; y <= map.height(); ++y) {
            const Cell cell{x, y};
            if (holds(map, cell, layers.spawns, "respawn", respawn))
                data.tPlayerRP.push_back(cell);
            if (holds(map, cell, layers.crops, "crop"))
                data.tCrops.push_back(cell);
            if (holds(map, cell, layers.walls, "ptile", "rotForce"))
                findArrow(data, map, layers, cell, console);
            if (holds(map, cell, layers.walls, "warpPair"))
                findWarp(data, map, layers, cell, console);
            if (holds(map, cell, layers.crops, "starHeadPair") || holds(map, cell, layers.crops, "starDotPair"))
                findStarTile(data, map, layers, cell, console);
            checkTile(map, layers, cell, console);
        }
    // Counts cells, so a plant with several fruits is one crop here.
    data.nCrops = static_cast<int>(data.tCrops.size());
    checkPairs(data, console);
    return data;
}

// The numbers run from 1 without a gap, so a failed find means that `number` was the last, and the
// ring closes: of three warps, 1 leads to 2 and 3 back to 1. A lone warp leads to itself. `at`
// throws for a pair out of range.
std::optional<Cell> nextWarp(const HarvestData& data, int pair, int number) {
    const auto& warps = data.tWarperLoc.at(static_cast<std::size_t>(pair - 1));
    if (warps.empty())
        return std::nullopt;
    const auto next = warps.find(number + 1);
    return next != warps.end() ? next->second : warps.begin()->second;
}

void turnArrows(HarvestData& data, TileMap& map, const HarvestLayers& layers, const HarvestTiles& tiles) {
    if (data.tRotForce.empty())
        return;
    // After a turn, 120 calls only count down, and the one after them turns the arrows again.
    if (data.rotationCountdown > 0) {
        --data.rotationCountdown;
        return;
    }
    data.rotationCountdown = arrowTurnFrames;
    for (RotatingArrow& arrow : data.tRotForce) {
        // Clockwise, 1 becomes 1 % 4 + 1 = 2 and 4 becomes 1. Counterclockwise the added 2 makes 1
        // into 3 % 4 + 1 = 4, and 4 into 6 % 4 + 1 = 3.
        arrow.dir = (arrow.dir + (arrow.isCCW ? 2 : 0)) % 4 + 1;
        // The four arrow tiles must follow tiles.rotatingArrow in the order of the direction
        // numbers.
        map.setTile(arrow.cell, layers.walls, tiles.rotatingArrow + arrow.dir);
    }
}

} // namespace qdl
