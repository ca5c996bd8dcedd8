/*
 * Gives a room its random look in one pass over five layers. A Decorator draws the densities,
 * patterns and tints up front, then visits the cells: a tile with "random" may change a cell on
 * another layer, and one with "rndprop" is redrawn in the pattern and tint of its group. Because
 * the styles are fixed before the first tile, tiles of one group match throughout the room. Lamps
 * are gathered on the way and handed back to the caller.
 */
#include "modes/arcade/room/look.hpp"

#include "gameplay/map/cells.hpp"
#include "modes/arcade/vocabulary.hpp"
#include "platform/base/error.hpp"
#include "platform/tilemap/tile_map.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace qdl {
namespace {

using namespace arcade;

/// How a tile finds its place among the tiles of a pattern.
enum class Placing { kept, atRandom };

/// A kind of tile that is re-drawn: a value of the property `rndprop`.
struct Trim {
    std::string_view kind;
    int groups = 1; ///< Each is drawn for by itself. With more than one, the tile names its own in `kind`_group.
    int patterns = 1;
    int dimmest = 0;              ///< The least that a channel of its tint can be, in per cent.
    std::optional<int> firstTile; ///< Of the first pattern; without it, patterns count on from the tile itself.
    int patternSize = 1;          ///< Tiles.
    Placing placing = Placing::kept;
    // The kind whose tint it wears. An edge takes the tint of the base with the same group number,
    // so base needs at least as many groups as edge: 8 against 5.
    std::string_view tintedAs = kind;

    bool isBackdrop() const { return kind == "sky" || kind == "base"; }
    bool isLamp() const { return kind.starts_with("neon"); }
};

constexpr std::array<Trim, 11> trims{{
    // kind, groups, patterns, dimmest, first tile, pattern size
    {"sky", 1, 4, 75, std::nullopt, 6},
    {"cloud", 1, 4, 85, std::nullopt, 6},
    {"base", 8, 1, 1, 434},
    {"edge", 5, 6, 1, 442, 1, Placing::kept, "base"},
    {"stamp", 3, 6, 20, 457, 2, Placing::atRandom},
    {"border", 3, 3, 20, 505, 6},
    {"neonborder", 4, 4, 45, 529, 6},
    {"neonbulb", 4, 4, 45, 553},
    {"neonfloat", 4, 4, 45, 557},
    {"neontiny", 4, 4, 45, 561},
    {"neontree", 3, 3, 45, 565, 4},
}};

constexpr std::array densities{0.25, 0.35, 0.5, 0.75};

class Decorator {
public:
    Decorator(TileMap& map, Random& random);

    void decorate(Cell cell, int layer);
    std::vector<LampGroup> lampGroups() const;

private:
    using Group = std::pair<std::string_view, int>; ///< A kind and a number.

    struct Style {
        int pattern = 0; ///< From 0.
        Color tint;
    };

    void thinOut(Cell cell, std::string_view marker);
    void redraw(const Trim& trim, Cell cell, int layer);
    int groupOf(const Trim& trim, Cell cell, int layer) const;
    int tileInFirstPattern(const Trim& trim, int tile);

    TileMap& map_;
    Random& random_;
    // Both densities are drawn through random_, which therefore has to stay declared above them.
    double doodadDensity_ = random_.pick(densities);
    double propDensity_ = random_.pick(densities);
    std::map<Group, Style> styles_;
    // Filled as lamps are met, so a group without lamps has no entry. Sorted by kind and number,
    // not by place in the room.
    std::map<Group, LampGroup> lamps_;
};

Decorator::Decorator(TileMap& map, Random& random) : map_(map), random_(random) {
    for (const Trim& trim : trims) {
        // A dimmest of 75 gives channels from 0.75 to 1.
        const auto channel = [&] { return random.whole(trim.dimmest, 100) / 100.0; };
        for (int group = 1; group <= trim.groups; ++group)
            styles_[{trim.kind, group}] = {random.whole(0, trim.patterns - 1), {channel(), channel(), channel()}};
    }
}

void Decorator::decorate(Cell cell, int layer) {
    if (const auto marker = map_.property(cell, layer, "random")) {
        // A tile with "random" is not redrawn even if it has "rndprop" as well, and off the marker
        // layer it is left as it is.
        if (layer == markerLayer)
            thinOut(cell, *marker);
    } else if (const auto kind = map_.property(cell, layer, "rndprop")) {
        const auto trim = std::ranges::find(trims, *kind, &Trim::kind);
        // The sky and base kinds count on the backdrop layer alone, the other kinds anywhere but
        // there. Unknown kinds are passed over.
        if (trim != trims.end() && trim->isBackdrop() == (layer == backdropLayer))
            redraw(*trim, cell, layer);
    }
}

std::vector<LampGroup> Decorator::lampGroups() const {
    std::vector<LampGroup> groups;
    for (const auto& [group, lamps] : lamps_)
        groups.push_back(lamps);
    return groups;
}

void Decorator::thinOut(Cell cell, std::string_view marker) {
    // A doodad marker settles the decoration cell outright, with a random doodad or nothing, while
    // a prop marker can only take away what is there.
    if (marker == "doodad")
        map_.setTile(cell, decorationLayer,
                     random_.chance(doodadDensity_) ? tiles::doodads.pick(random_) : tiles::empty);
    else if (marker == "prop" && !random_.chance(propDensity_))
        map_.setTile(cell, propLayer, tiles::empty);
}

void Decorator::redraw(const Trim& trim, Cell cell, int layer) {
    const int group = groupOf(trim, cell, layer);
    const int pattern = styles_.at({trim.kind, group}).pattern;
    // For a border tile 3 in pattern 2, the place is 2, so 505 + 2 + 2 * 6 gives tile 519. The sky
    // has no first tile and counts from its own: tile 7 in pattern 1 becomes 13.
    map_.setTile(cell, layer, tileInFirstPattern(trim, map_.tileAt(cell, layer)) + pattern * trim.patternSize);
    if (!map_.keepsTint(cell, layer))
        map_.tintTile(cell, layer, styles_.at({trim.tintedAs, group}).tint);
    if (trim.isLamp())
        lamps_[{trim.kind, group}].push_back({cell, layer});
}

int Decorator::groupOf(const Trim& trim, Cell cell, int layer) const {
    if (trim.groups == 1)
        return 1;
    const std::string key = fmt::format("{}_group", trim.kind);
    // A missing group reads as 0 and so fails the range check. The properties can be dereferenced
    // because decorate() found "rndprop" on this very tile.
    const int group = map_.propertiesAt(cell, layer)->whole(key).value_or(0);
    if (group < 1 || group > trim.groups)
        throw Error(fmt::format("the room's {} at ({}, {}) is not 1 to {}", key, cell.x, cell.y, trim.groups));
    return group;
}

int Decorator::tileInFirstPattern(const Trim& trim, int tile) {
    if (!trim.firstTile)
        return tile;
    const int place = trim.placing == Placing::kept ? tile - 1 : random_.upTo(trim.patternSize);
    // The remainder keeps the place inside the pattern: a 2 drawn for a stamp, whose patterns have
    // 2 tiles, becomes place 0.
    return *trim.firstTile + place % trim.patternSize;
}

} // namespace

std::vector<LampGroup> randomizeArcadeProp(TileMap& map, Random& random) {
    Decorator decorator(map, random);
    // Markers come last because they write to the decoration and prop layers: a doodad put down
    // any earlier would go through decorate() itself.
    for (const int layer : {backdropLayer, decorationLayer, propLayer, gadgetLayer, markerLayer})
        for (const Cell cell : wholeMap(map).cells())
            decorator.decorate(cell, layer);
    return decorator.lampGroups();
}

} // namespace qdl
