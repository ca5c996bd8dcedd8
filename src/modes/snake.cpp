#include "modes/snake.hpp"

#include "gameplay/actors/actions.hpp"
#include "gameplay/actors/factory.hpp"
#include "gameplay/effects/crash.hpp"
#include "gameplay/effects/particles.hpp"
#include "gameplay/effects/scoring.hpp"
#include "gameplay/map/dressing.hpp"
#include "gameplay/play.hpp"
#include "gameplay/steps/collisions.hpp"
#include "gameplay/steps/steps.hpp"
#include "modes/sheep_objects.hpp"
#include "platform/base/error.hpp"
#include "rules/guests.hpp"

#include <algorithm>

namespace qdl {
namespace {

constexpr double blockSize = 32; ///< Of a cell on the screen, in points.
constexpr Vec2 headSize{48, 48};
constexpr double doodadChance = 0.075;
constexpr Cell usualLogoCorner{12, 11}; ///< For a map that does not say where its logo goes.
constexpr int framesBetweenChainTests = 5;

/// The cell above and left of the logo's first: a paddock names the first, where it is seen whatever the camera does.
Cell logoCorner(const TileMap& map) {
    const auto column = map.properties().whole("logoColumn");
    const auto row = map.properties().whole("logoRow");
    return column && row ? Cell{*column - 1, *row - 1} : usualLogoCorner;
}

/// All but the outermost ring of cells.
CellRect field(const Play& play) {
    return wholeMap(play.tileEngine).inset({1, 1});
}

Handle<Actor> looseSheepOn(const Play& play, Cell cell) {
    const auto found =
        std::ranges::find(play.pool[lists::sheep], cell, [](const auto& sheep) { return sheep->cell(); });
    return found == play.pool[lists::sheep].end() ? Handle<Actor>() : *found;
}

void aimCamera(Play& play) {
    TileMap& map = play.tileEngine;
    map.camera().setBlockSize(blockSize);
    map.camera().constrain({.columns = CellSpan{1, map.width()}, .rows = CellSpan{1, map.height()}});
    map.camera().follow(handleOf(play.player()));
}

} // namespace

void Snake::setUp() {
    play.hudTexts.textTime->isVisible = false;
    play.GM.uipasoy = belowTopBanner;
    if (field(play).cells().size() < 2) // On one cell the catching would never end.
        throw Error("the map has no room for a snake");
    placeHead();
    for (int count = 0; count < tuning.TabStartSheep; ++count)
        placeLooseSheep();
    genDoodads(play, doodadChance, {.area = field(play), .keepKey = "logo"});
    stampLogo(play, logoCorner(play.tileEngine));
    placeGuests();
    aimCamera(play);
}

void Snake::rule() {
    Actor& head = play.player();
    if (head.p.isHitten)
        crashShake(play);
    if (!head.isMoving())
        steer(head);
    if (head.p.isStopped)
        objHit(play, head);
    if (head.p.isHitten) {
        chain_.stop();
        pileUp();
    } else {
        catchSheep(head);
        testChain(head);
    }
    play.showScore();
}

void Snake::placeHead() {
    const Cell cell = field(play).pick(play.random);
    const auto head = genMapObject(play, kinds::player, cell, mainCharacter(play, headSize));
    head->setSequence(play.sequences.walk(Direction::d));
    head->p.characterType = characters::playerSheep;
}

/// Whatever is on the cell: a sheep that lands on a wall is lost.
Actor& Snake::placeLooseSheep() {
    const int set = play.context.build.isPaid() ? sheep_set::random : sheep_set::white;
    return *allflwr_.emplace_back(genMapObject(play, kinds::sheep, field(play).pick(play.random), {.set = set}));
}

void Snake::placeGuests() {
    const TileMap& map = play.tileEngine;
    const CellSpan guestCols{1, map.width()};
    lineUpGuests(play, map.height(), guestCols);
}

void Snake::steer(Actor& head) {
    SwipeState& swipe = play.gpState;
    if (!swipe.dswp || !followsSwipe(play, head)) {
        if (head.p.isStopped) // It shows its facing, standing.
            standStill(play, head);
        return;
    }
    objMove(play, head, swipe.dswp, head.p.mvspd, {.chklyr = {play.layers.walls}});
    chain_.chainFollow(head, *swipe.dswp);
    swipe.nswp = false;
}

/// A new sheep that lands under the head is caught at once too.
void Snake::catchSheep(const Actor& head) {
    while (const auto sheep = looseSheepOn(play, head.cell())) {
        join(sheep);
        reward(head);
        replaceCaughtSheep();
    }
}

void Snake::join(const Handle<Actor>& sheep) {
    sheep->p.isFollowing = true;
    sheep->p.isHitten = false;
    std::erase(play.pool[lists::sheep], sheep);
    play.pool.flwr.push_back(sheep);
}

void Snake::reward(const Actor& head) {
    ++play.gpState.curScore;
    rewardCheck(play, head);
    play.taud.play("score");
}

void Snake::replaceCaughtSheep() {
    const Actor& sheep = placeLooseSheep();
    particleStart(play, "E10", "aim1", {.at = play.inCameraLayer(sheep), .detach = true});
}

void Snake::testChain(Actor& head) {
    if (play.gpState.curFrame % framesBetweenChainTests == 0)
        for (const auto& follower : play.pool.flwr)
            checkCollision(play, head, *follower, Collision::coliflwr);
}

/// After the crash, sheep that come to share a cell knock each other apart.
void Snake::pileUp() {
    for (const auto& sheep : allflwr_)
        for (const auto& other : allflwr_)
            if (sheep != other)
                checkCollision(play, *sheep, *other, Collision::coliall);
}

} // namespace qdl
