/*
 * Runs the hunt: it lays the maze, fills it with sheep, wolf and guests, and then lets wolf and
 * herd act on each other frame by frame. The order in `setUp` matters, as the open cells and spawn
 * marks are read from the finished maze, and both logo and camera need the wolf to be there. In
 * each frame the wolf moves first, then meetings and explosions are settled, and the herd comes
 * last, so sheep act on what has just happened to them.
 */
#include "modes/fields/hunting.hpp"

#include "framework/util/random_tables.hpp"
#include "gameplay/actors/animation.hpp"
#include "gameplay/actors/factory.hpp"
#include "gameplay/effects/crash.hpp"
#include "gameplay/effects/drift.hpp"
#include "gameplay/effects/scoring.hpp"
#include "gameplay/map/dressing.hpp"
#include "gameplay/play.hpp"
#include "gameplay/steps/collisions.hpp"
#include "gameplay/steps/explosions.hpp"
#include "gameplay/steps/steps.hpp"
#include "modes/fields/clouds.hpp"
#include "modes/fields/combined_map.hpp"
#include "modes/sheep_objects.hpp"
#include "rules/guests.hpp"

namespace qdl {
namespace {

constexpr double mazeDoodadChance = 0.1;
constexpr Cell mazeLogoCorner{25, 18}; ///< Where no place in view of the wolf's start is free of walls.
constexpr int framesBetweenWolfTurns = 2;
constexpr double openingZoom = 2;
constexpr double playingZoom = 0.8;

void layMaze(Play& play) {
    // The areas go down first, because the turn marks are made with the walls layer at hand.
    layAreas(play, {1, 1});
    genDoodads(play, mazeDoodadChance);
    genCommandMove(play.tileEngine, wholeMap(play.tileEngine), play.layers.walls, play.layers.spawnMarkers);
}

/// The camera is frozen behind the tutorial layer, so it draws back from the wolf when that closes.
void aimCamera(Play& play) {
    Camera& camera = play.tileEngine.camera();
    camera.setBlockSize(tileBaseSize);
    camera.follow(handleOf(play.player()));
    // The first zoom sets where the second one starts: the view opens at 2 and eases out to 0.8
    // within a second.
    camera.zoomTo(openingZoom);
    camera.zoomTo(playingZoom, 1000ms, Easing::outQuad);
}

} // namespace

void Hunting::setUp() {
    play.hudTexts.textTime->isVisible = false;
    layMaze(play);
    // Throws when the maze has no open cell, before anything is placed on it.
    const std::vector<Cell> cells = openCells(play, wholeMap(play.tileEngine));
    herd_.setUp(cells);
    placeWolf(cells);
    stampLogo(play, logoCornerNear(play, play.player().cell(), viewReach(play, tileBaseSize * playingZoom),
                                   mazeLogoCorner)); // Seen whole when the camera draws back from the wolf.
    placeGuests();
    genClouds(play, CloudMotion::still);
    aimCamera(play);
}

void Hunting::rule() {
    Actor& wolf = play.player();
    // The wolf has its turn on even frames, while meetings, explosions and the herd are handled on
    // each one.
    if (play.gpState.curFrame % framesBetweenWolfTurns == 0)
        moveWolf(wolf);
    fgfxDrift(play);
    for (const auto& sheep : play.pool[lists::sheep])
        objMeet(play, wolf, *sheep);
    applyExplosions(play, play.pool.player);
    applyExplosions(play, play.pool[lists::sheep], 0);
    // Looked at after the explosions, so a blast of this same frame already shakes the view and
    // ends the combo.
    if (wolf.p.isHitten) {
        crashShake(play);
        comboEnd(play);
    }
    // A hidden wolf is passed on as no threat at all, so sheep that look straight at it do not
    // panic.
    herd_.update(ambush_.isHidden() ? std::nullopt : std::optional(wolf.cell()));
    play.showScore();
}

/// A step into grass starts no animation by itself, which would leave the wolf chewing or walking sideways.
void Hunting::onGrass(Actor& actor) {
    objAnimate(actor, play.sequences.walk(actor.shownFacing()), Animate::resume);
    ambush_.enterGrass(actor);
}

void Hunting::placeWolf(const std::vector<Cell>& openCells) {
    // A map without wolf marks is allowed; the wolf then starts on an open cell.
    const auto RPointWolf = findTiles(play.tileEngine, {"respawn", "wolf", play.layers.spawnMarkers});
    Actor& wolf = *genMapObject(play, kinds::fullwolf, play.random.pick(RPointWolf.empty() ? openCells : RPointWolf));
    wolf.p.cdHit = tuning.TabCDHit;
    wolf.setSequence(play.sequences.walk(Direction::d));
}

void Hunting::placeGuests() {
    const auto GPoint1 = findTiles(play.tileEngine, {"guard", "1", play.layers.spawnMarkers});
    // The table's numbers are used as posts counted from 1, hence the minus one at the lookup.
    for (const int post : randomTable(play.random, guestCount, static_cast<int>(GPoint1.size())))
        addGuest(play, GPoint1.at(post - 1));
}

void Hunting::moveWolf(Actor& wolf) {
    const Layers& layers = play.layers;
    objUpdate(wolf.p, play.random);
    // While the wolf chews or is between cells no step begins, and the last swipe stays in `dswp`
    // until one can.
    if (wolf.p.cntEating == 0 && !wolf.isMoving()) {
        objMove(play, wolf, play.gpState.dswp, wolf.p.mvspd,
                {.chklyr = {layers.walls, layers.sprites, layers.upperProps}});
        play.gpState.nswp = false;
    }
    ambush_.update(wolf);
    // Cleared at the end of each turn, so being stopped once does not carry over into the wolf's
    // next turn.
    wolf.p.isStopped = false;
}

} // namespace qdl
