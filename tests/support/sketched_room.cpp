/*
 * Turns a short list of tiles into the text of a Tiled map, so that a test can play a room that
 * exists in no file. The room builders list tiles by cell, layer and properties, and withRun
 * appends a row or column of equal ones. tmx() then gives each listed tile its own entry in a
 * single tile set and writes that entry's id into the grid of its layer.
 */
#include "support/sketched_room.hpp"

#include <fmt/format.h>

namespace qdl {
namespace {

constexpr int width = 27;
constexpr int height = 19;
constexpr int layers = 9;

std::string xmlOf(const SketchedRoom::Properties& properties) {
    std::string xml = "<properties>";
    // Names and values go in as they stand, so they must not hold characters that XML wants
    // escaped, such as a quote or an ampersand.
    for (const auto& [name, value] : properties)
        xml += fmt::format(R"(<property name="{}" value="{}"/>)", name, value);
    return xml + "</properties>";
}

// Takes the room by value and returns the changed copy. From (10, 8) with step (0, 1), a count of
// 3 fills (10, 8), (10, 9) and (10, 10); a count of 0 adds nothing.
SketchedRoom withRun(SketchedRoom room, Cell first, Cell step, int count, const SketchedRoom::Properties& properties) {
    for (int index = 0; index < count; ++index)
        room.tiles.push_back({first + step * index, properties});
    return room;
}

} // namespace

SketchedRoom SketchedRoom::with(Tile tile) const {
    SketchedRoom room = *this;
    room.tiles.push_back(std::move(tile));
    return room;
}

std::string SketchedRoom::tmx() const {
    std::string xml = fmt::format(
        R"(<map orientation="orthogonal" width="{}" height="{}" tilewidth="42" tileheight="42">{})"
        R"(<tileset firstgid="1" name="sketch" tilewidth="42" tileheight="42" tilecount="144" columns="12">)"
        R"(<image source="YRBliashGP_acd_pp1.png" width="512" height="512"/>)",
        width, height, xmlOf(properties));
    // One grid a layer, row by row, filled with 0, which means an empty cell in a map file.
    std::vector ids(layers, std::vector<int>(width * height));
    int id = 0;
    for (const Tile& tile : tiles) {
        xml += fmt::format(R"(<tile id="{}">{}</tile>)", id, xmlOf(tile.properties));
        // Cells and layers count from 1, the vectors from 0: cell (14, 10) is at 9 * 27 + 13 =
        // 256. The indexing is unchecked, so a tile must lie within 27 x 19 cells and 9 layers.
        // The increment turns the set's id, which starts at 0, into the map's, which starts at
        // `firstgid` 1. Of two tiles on the same cell and layer, the later one stays.
        ids[tile.layer - 1][(tile.cell.y - 1) * width + tile.cell.x - 1] = ++id;
    }
    xml += "</tileset>";
    for (const auto& layer : ids)
        xml += fmt::format(R"(<layer width="{}" height="{}"><data encoding="csv">{}</data></layer>)", width, height,
                           fmt::join(layer, ","));
    return xml + "</map>";
}

SketchedRoom slotRoom() {
    return {.tiles = {{{13, 10}, {{"gadget", "coin-in"}}},
                      {{14, 10}, {{"gadget", "slot"}}},
                      {{15, 10}, {{"gadget", "button"}}},
                      {{14, 11}, {{"gadget", "reward-out"}, {"dir", "left"}}}}};
}

SketchedRoom capsuleRoom(int capsules) {
    // The knob and its marker share a cell, which works because they are on different layers.
    const SketchedRoom machine{.tiles = {{{10, 10}, {{"gadget", "knob"}}},
                                         {{10, 10}, {{"cmdmv", "r"}}, arcade::markerLayer},
                                         {{10, 11}, {{"gadget", "reward-out"}, {"dir", "down"}}}}};
    return withRun(machine, {11, 10}, {1, 0}, capsules, {{"gadget", "gashapon"}});
}

SketchedRoom boardRoom(int boards) {
    return withRun({}, {10, 10}, {1, 0}, boards, {{"brdtype", "always"}});
}

SketchedRoom balloonRoom(int balloons) {
    const SketchedRoom sky{.tiles = {{{14, 10}, {{"respawn", "bunny"}}, arcade::markerLayer}}};
    return withRun(sky, {10, 8}, {0, 1}, balloons, {{"blntype", "always"}});
}

} // namespace qdl
