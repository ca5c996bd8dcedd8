/*
 * Reads tile properties to tell what a mover meets and where it stands. `checkObstacle` finds the
 * deciding layer and `meetTile` judges its tile, which may start grazing and call the mode, so
 * asking has effects. `checkProp` and `isOnMark` only look.
 */
#include "gameplay/steps/tile_checks.hpp"

#include "gameplay/effects/particles.hpp"
#include "gameplay/map/tile_ids.hpp"
#include "gameplay/play.hpp"

#include <algorithm>

namespace qdl {
namespace {

void graze(Play& play, Actor& sheep, Cell cell, int layer) {
    particleStart(play, "E10", "grass1", {.at = play.inCameraLayer(sheep), .rate = 8, .detach = true});
    play.taud.playAny("graze");
    TileMap& map = play.tileEngine;
    const int grazed = tiles::grazedGround.pick(play.random);
    // The tile is swapped only after `grazeTime`, and until then the cell still counts as grass.
    // The replacement is picked beforehand and carried along.
    play.timeline.after(map, play.tuning.grazeTime, [&map, cell, layer, grazed] { map.setTile(cell, layer, grazed); });
    if (play.isPlayer(sheep))
        play.mode().onPlayerGraze();
}

Obstacle meetTile(Play& play, Actor& mover, Cell cell, int layer) {
    if (play.tileEngine.has(cell, layer, "solid"))
        return play.mode().isFlying(mover) ? Obstacle::none : Obstacle::stop;
    if (!play.tileEngine.has(cell, layer, "grass"))
        return Obstacle::none;
    if (grazes(play, mover))
        graze(play, mover, cell, layer);
    // Called for movers that do not graze, too.
    play.mode().onGrass(mover);
    return Obstacle::grass;
}

} // namespace

bool checkProp(const TileMap& map, Cell cell, const LayerList& layers) {
    return std::ranges::any_of(layers, [&](int layer) { return map.has(cell, layer, "solid"); });
}

Obstacle checkObstacle(Play& play, Actor& mover, Cell cell, const LayerList& layers) {
    // Later layers are not consulted: a tile with properties but neither "solid" nor "grass" hides
    // grass on the next layer.
    for (const int layer : layers)
        if (play.tileEngine.propertiesAt(cell, layer))
            return meetTile(play, mover, cell, layer);
    return Obstacle::none;
}

bool grazes(const Play& play, const Actor& actor) {
    return play.tuning.GT_GrazeON && actor.p.characterType.grazes;
}

bool isOnMark(const TileMap& map, const Actor& actor, const TrackMark& mark) {
    return map.property(actor.cell(), mark.layer, mark.property) == mark.value;
}

bool checkScored(const TileMap& map, Actor& actor, bool expected, const TrackMark& mark) {
    // Since the flag flips, an actor that lingers on the mark is counted once; `expected` must be
    // reversed for the next mark.
    if (actor.p.isScored != expected || !isOnMark(map, actor, mark))
        return false;
    actor.p.isScored = !expected;
    return true;
}

} // namespace qdl
