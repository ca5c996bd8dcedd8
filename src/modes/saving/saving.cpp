#include "modes/saving/saving.hpp"

#include "gameplay/actors/actions.hpp"
#include "gameplay/effects/scoring.hpp"
#include "gameplay/play.hpp"
#include "gameplay/steps/collisions.hpp"
#include "gameplay/steps/explosions.hpp"
#include "gameplay/steps/steps.hpp"
#include "modes/common/sweeping.hpp"
#include "modes/sheep_objects.hpp"
#include "rules/fails.hpp"

#include <algorithm>

namespace qdl {
namespace {

constexpr int SaveLineL = 3;     ///< Whoever is left of this column is through.
constexpr double blockSize = 28; ///< Of a cell on the screen, in points.
constexpr int topRow = 4;        ///< Of the field, to which those knocked out of it walk back.
constexpr int rowsBelowField = 3;
constexpr int bombSheepPoints = 3;
constexpr double fleeingStepRatio = 0.45;
constexpr Vec2 waveNumberFromBell{2, -32};
constexpr double waveNumberBelowTop = 16; ///< Points from the screen's top to the wave number's middle, at least.
constexpr Vec2 markOfWolfThatGotThrough{24, 0};

/// From this column on, about where the screen ends, a sheep gets away from a wolf.
int fleeingLine(const Screen& screen) {
    return screen.OX < 0 ? 17 : 15;
}

int pointsFor(WolfType type) {
    switch (type) {
    case WolfType::red: return 2;
    case WolfType::white: return 3;
    default: return 1;
    }
}

void aimCamera(TileMap& map) {
    map.camera().setBlockSize(blockSize);
    map.camera().placeOn({1, 1});
    map.camera().constrain({.columns = CellSpan{2, map.width() - 1}, .rows = CellSpan{2, map.height()}});
}

/// The score takes the clock's place, as in its own it would hide who comes in. The wave's number is above the bell,
/// but no higher than its plate can be seen whole, the bell standing in the top row.
void arrangeHud(const Hud& hud, Vec2 bell, const Screen& screen) {
    hud.textTime->isVisible = false;
    hud.textScore->y = hud.textTime->y;
    hud.textInd1->isVisible = true;
    const Vec2 above = bell + waveNumberFromBell;
    hud.textInd1->setPosition({above.x, std::max(above.y, screen.DT + waveNumberBelowTop)});
}

void keepInField(Actor& actor, int mapHeight) {
    const int bottomRow = mapHeight - rowsBelowField;
    if (actor.locY < topRow)
        actor.moveTo({actor.locX, topRow}, {.time = 1250ms, .easing = Easing::outQuad});
    else if (actor.locY > bottomRow)
        actor.moveTo({actor.locX, bottomRow - 1}, {.time = 750ms, .easing = Easing::outQuad});
}

/// The splash of the next melon is all that its emitter shows.
void aimSplash(Play& play, const Actor& target) {
    const auto splash = play.particles.emitter("E20");
    splash->detachAll();
    splash->setPosition(play.onScreen(target));
}

/// Runs `update` on each of `actors`, and fades out those that leave.
template <class Update>
void updateAll(Play& play, Actors& actors, Update update) {
    for (const auto& actor : Actors(actors)) {
        objUpdate(actor->p, play.random);
        if (update(*actor)) {
            std::erase(actors, actor);
            objFadeOut(play, *actor);
        }
    }
}

} // namespace

void Saving::setUp() {
    aimCamera(play.tileEngine);
    monkeys_.emplace(play);
    arrangeHud(play.hudTexts, play.onScreen(monkeys_->bell()), play.screen);
}

void Saving::rule() {
    play.hudTexts.textInd1->setNumber(play.gpState.curWave);
    checkFails(play);
    if (waves_.update())
        monkeys_->announceWave();

    applyExplosions(play, play.pool[lists::sheep], 0);
    applyExplosions(play, play.pool[lists::wolf]);
    updateAll(play, play.pool[lists::sheep], [this](Actor& sheep) { return updateSheep(sheep); });
    updateAll(play, play.pool[lists::wolf], [this](Actor& wolf) { return updateWolf(wolf); });
    play.showScore();
}

/// The touch goes on to those who stand behind the target.
bool Saving::tap(Actor& target, const Touch& touch) {
    if (!isSweeping(play, touch))
        return false;
    if (target.p.characterType == characters::wolf)
        tapWolf(target);
    else
        tapSheep(target);
    return false;
}

bool Saving::updateSheep(Actor& sheep) {
    if (sheep.p.isEaten && !sheep.p.isScored) {
        fail(sheep);
        return false;
    }
    if (sheep.p.isRemoving)
        return true;
    if (sheep.locX >= SaveLineL) {
        walk(sheep);
        return false;
    }
    if (!sheep.p.isScored) {
        const int points = sheep.p.epldrng ? bombSheepPoints : 1;
        score(sheep, points, points);
        play.taud.play("score");
    }
    return true;
}

bool Saving::updateWolf(Actor& wolf) {
    if (wolf.p.hp > 0 && !wolf.p.isHitten && monkeys_->guardReaches(wolf)) {
        --play.gpState.curScore;
        monkeys_->slash(wolf);
    }
    if (wolf.p.hp <= 0 && !wolf.p.isScored)
        score(wolf, pointsFor(typeOf(wolf)), 1);
    if (wolf.p.isRemoving || wolf.p.isHitten)
        return wolf.p.isRemoving;

    if (wolf.locX < SaveLineL) {
        fail(wolf, markOfWolfThatGotThrough);
        return true;
    }
    walk(wolf);
    meetSheep(wolf);
    return false;
}

void Saving::walk(Actor& actor) {
    keepInField(actor, play.tileEngine.height());
    if (actor.p.cntEating == 0 && !actor.p.isHitten)
        AIMove(play, actor, Direction::l, actor.p.mvspd);
}

void Saving::meetSheep(Actor& wolf) {
    const int SaveLineR = fleeingLine(play.screen);
    for (const auto& sheep : play.pool[lists::sheep]) {
        if (sheep->cell() != wolf.cell())
            continue;
        if (sheep->p.isFleeing || sheep->p.isHitten || sheep->locX < SaveLineR) {
            objMeet(play, wolf, *sheep);
        } else if (!sheep->p.epldrng) {
            sheep->p.isFleeing = true;
            sheep->p.mvspd = waves_.cspd_shp() * fleeingStepRatio;
            play.taud.playAny("swipe");
        }
    }
}

void Saving::score(Actor& actor, int points, int rewardChecks) {
    actor.p.isScored = true;
    play.gpState.curScore += points;
    for (int check = 0; check < rewardChecks; ++check)
        rewardCheck(play, actor);
}

void Saving::fail(Actor& actor, Vec2 markOffset) {
    actor.p.isScored = true;
    countFail(play, "E30", play.onScreen(actor) + markOffset);
}

void Saving::tapSheep(Actor& sheep) {
    if (sheep.p.isHitten)
        return;
    sweepHit(play, sheep, false);
    shedWool(play, sheep);
    if (sheep.p.epldrng)
        return monkeys_->setOff(sheep);
    monkeys_->throwMelonAt(sheep);
    play.taud.play("smoke");
}

void Saving::tapWolf(Actor& wolf) {
    // A white wolf has to be hit anew each time it has got up.
    const bool isWhite = typeOf(wolf) == WolfType::white;
    if (wolf.p.hp <= 0 || (isWhite && wolf.p.isHitten))
        return;
    sweepHit(play, wolf, !isWhite);
    aimSplash(play, wolf);
    monkeys_->throwMelonAt(wolf);
    play.taud.playAny("melonhit");
}

} // namespace qdl
