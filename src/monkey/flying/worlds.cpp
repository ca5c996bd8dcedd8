/*
 * Keeps one set of layer settings for each world and looks them up by world number, building the
 * table from a shared base on the first lookup and reading it from then on.
 */
#include "monkey/flying/worlds.hpp"

namespace qdl {
namespace {

constexpr WorldLook firstWorld{
    .ground = {.isTall = true, .cell = 4, .height = 0, .speed = 1},
    .near = {.isTall = false, .cell = 6, .height = 3, .speed = 0.4},
    .far = {.isTall = true, .cell = 2, .height = 4, .speed = 0.2},
    .more = {WorldLayer{.isTall = true, .cell = 1, .height = 5, .speed = 0.1}},
    .groundHeight = 64,
};

/// Worlds 2 to 8 as they differ from the first; 9 to 12 are equal to it.
std::array<WorldLook, worldCount> makeWorlds() {
    std::array<WorldLook, worldCount> worlds;
    // Comes before the edits below: they reach into `more[0]` with `->`, which needs the layer
    // that the base puts there.
    worlds.fill(firstWorld);
    // The index is the world's number less one, so this is world 2.
    worlds[1].more[0]->height = 9;

    worlds[2].far.height = 5;
    worlds[2].more[0] =
        WorldLayer{.isTall = false, .cell = 1, .height = 7, .speed = 1, .inFront = true, .topAnchored = true};

    worlds[3].more[0]->height = 8;

    worlds[4].groundHeight = 18;
    worlds[4].near = {.isTall = true, .cell = 3, .height = 2.5, .speed = 0.4};
    worlds[4].far.height = 1.5;
    worlds[4].more[0]->height = 11;

    worlds[5].groundHeight = 58;
    worlds[5].near.height = 2.8;
    worlds[5].far.height = 3.8;
    worlds[5].more[0]->height = 4;

    worlds[6].groundHeight = 18;
    worlds[6].near = {.isTall = false, .cell = 2, .height = 1.6, .speed = 0.4};
    worlds[6].far = {.isTall = true, .cell = 3, .height = 2.5, .speed = 0.2};
    worlds[6].more[0] = WorldLayer{.isTall = false, .cell = 1, .height = 0, .speed = 0.2, .topAnchored = true};
    // The base leaves `more[1]` empty, so a second extra layer is assigned whole, not edited
    // through `->`.
    worlds[6].more[1] = WorldLayer{.isTall = true, .cell = 2, .height = 0, .speed = 0.1, .topAnchored = true};

    worlds[7].groundHeight = 18;
    worlds[7].near = {.isTall = false, .cell = 2, .height = 1.6, .speed = 0.4};
    worlds[7].far = {.isTall = true, .cell = 3, .height = 2, .speed = 0.2};
    worlds[7].more[0] = WorldLayer{.isTall = true, .cell = 2, .height = 2, .speed = 0.1};
    worlds[7].more[1] = WorldLayer{.isTall = false, .cell = 1, .height = 7, .speed = 1.2, .inFront = true};
    return worlds;
}

} // namespace

const WorldLook& worldLook(int world) {
    // Static, so the returned reference stays valid after the call.
    static const std::array<WorldLook, worldCount> worlds = makeWorlds();
    // World 8 reads `worlds[7]`; 0, negatives and numbers above `worldCount` get the first world's
    // look.
    return world >= 1 && world <= worldCount ? worlds[static_cast<std::size_t>(world - 1)] : worlds[0];
}

} // namespace qdl
