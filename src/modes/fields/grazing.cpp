#include "modes/fields/grazing.hpp"

#include "framework/maps/level_map.hpp"
#include "framework/util/random_tables.hpp"
#include "gameplay/actors/actions.hpp"
#include "gameplay/actors/animation.hpp"
#include "gameplay/actors/factory.hpp"
#include "gameplay/effects/scoring.hpp"
#include "gameplay/map/dressing.hpp"
#include "gameplay/play.hpp"
#include "gameplay/scene/camera_tour.hpp"
#include "gameplay/steps/collisions.hpp"
#include "gameplay/steps/steps.hpp"
#include "modes/fields/clouds.hpp"
#include "modes/fields/combined_map.hpp"
#include "modes/sheep_objects.hpp"
#include "rules/guests.hpp"
#include "rules/span.hpp"
#include "rules/time_up.hpp"

#include <algorithm>
#include <ranges>

namespace qdl {
namespace {

constexpr double blockSize = 36; ///< Of a cell on the screen, in points.
constexpr double doodadChance = 0.075;
constexpr Cell pastureLogoCorner{28, 21}; ///< Where no place in view of the player's start is free of walls.
constexpr Span roamingLegs{10, 29};       ///< How far a roaming sheep walks before it goes to sleep,
constexpr int stepsOfLeg = 4;             ///< in lots of this many steps.

/// What the fence encloses.
CellRect pasture(const Play& play) {
    return wholeMap(play.tileEngine).inset({3, 3});
}

void layMap(Play& play) {
    layBaseMap(play);
    layAreas(play, play.insideBorder().first + Cell{1, 1});
    genDoodads(play, doodadChance,
               {.area = wholeMap(play.tileEngine).inset({1, 1}), .keepKey = "logo", .coversOthers = false});
}

/// Where the tour hands over to the player, so that the logo is seen whole as play begins.
void stampLogoByPlayer(Play& play) {
    const Cell start = play.player().cell();
    stampLogo(play, logoCornerNear(play, start, viewReach(play, blockSize), pastureLogoCorner));
}

void awaitTour(Play& play) {
    Camera& camera = play.tileEngine.camera();
    camera.setBlockSize(blockSize);
    camera.constrain(innerBounds(play.tileEngine));
    camera.placeOn({0, 0});
    play.gpState.cameraMoving = true;
}

/// Knocks go through walls, and one after another can throw the player so deep into the fence that no step leads out.
void climbBackIn(const Play& play, Actor& player) {
    const auto [first, last] = pasture(play);
    const Cell inside{std::clamp(player.locX, first.x, last.x), std::clamp(player.locY, first.y, last.y)};
    const Cell way = inside - player.cell();
    if (std::abs(way.x) + std::abs(way.y) > 1)
        player.moveTo(inside, {.time = player.p.mvspd});
}

} // namespace

void Grazing::setUp() {
    layMap(play);
    placeFlock();
    stampLogoByPlayer(play);
    placeGuests();
    genClouds(play, CloudMotion::drifting);
    awaitTour(play);
}

void Grazing::rule() {
    Actor& player = play.player();
    if (!player.p.isHitten)
        climbBackIn(play, player);
    if (!player.p.isHitten && !player.isMoving())
        steer(player);
    for (const auto& sheep : play.pool.player)
        recover(*sheep);
    roam(player);
    play.showScore();
    runClock();
}

void Grazing::onResume() {
    if (play.isWaiting())
        cameraTour(play);
}

void Grazing::onPlayerGraze() {
    play.taud.play("score");
    ++play.gpState.curScore;
    rewardCheck(play, play.player());
    comboStep(play);
}

void Grazing::onPlayerOffGrass() {
    comboDone(play);
}

/// The roaming sheep are scripted players, and so walk as fast as the real one.
void Grazing::placeFlock() {
    const std::vector<Cell> cells = openCells(play, pasture(play));
    Actor& player = *genMapObject(play, kinds::player, play.random.pick(cells), mainCharacter(play));
    player.p.cdHit = tuning.TabCDHit;
    player.setSequence(play.sequences.walk(Direction::d));
    for (int count = 0; count < tuning.TabStartSheep; ++count) {
        Actor& roamer = *genMapObject(play, kinds::player, play.random.pick(cells), {.set = sheep_set::yellow});
        roamer.p.moveStep = stepsOfLeg * roamingLegs.draw(play.random);
        objAnimate(roamer, play.sequences.sleep(play.random.pick(tabFacing)), Animate::setframe);
    }
}

/// Where the map wants no guest, it looks on from the fence at the bottom.
void Grazing::placeGuests() {
    const auto [first, last] = pasture(play);
    for (const int column : randomTable(play.random, guestCount, first.x, last.x)) {
        Cell cell{column, play.random.whole(first.y - 1, last.y + 1)};
        if (play.tileEngine.property(cell, play.layers.propMarkers, "none") == "npc")
            cell.y = last.y + 1;
        addGuest(play, cell);
    }
}

void Grazing::steer(Actor& player) {
    SwipeState& swipe = play.gpState;
    if (!swipe.dswp)
        return;
    swipe.nswp = false;
    player.p.dirFacing = swipe.dswp;
    if (isGuestAhead(player))
        standStill(play, player);
    else
        objMove(play, player, swipe.dswp, player.p.mvspd, {.chklyr = {play.layers.walls, play.layers.sprites}});
}

bool Grazing::isGuestAhead(Actor& player) {
    return std::ranges::any_of(play.npcs, [&](const auto& guest) {
        return checkCollision(play, player, *guest, Collision::forward, {.ahead = mvAtlas(player.shownFacing())});
    });
}

void Grazing::recover(Actor& sheep) {
    if (sheep.p.isHitten)
        objUpdate(sheep.p, play.random);
    else if (std::exchange(sheep.p.isStopped, false))
        sheep.pause();
}

void Grazing::roam(Actor& player) {
    for (const auto& roamer : play.pool.player | std::views::drop(1)) {
        objWalk(play, *roamer);
        checkCollision(play, player, *roamer, Collision::coliall);
    }
}

void Grazing::runClock() {
    clockUpdate(play);
    if (play.gpState.curTime > 0)
        return;
    comboEnd(play);
    announceTimeUp(play);
}

} // namespace qdl
