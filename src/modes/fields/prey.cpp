/*
 * Decides what one hunted sheep does on its turn. A turn may follow a turn mark, then checks for
 * the wolf, then walks, and last counts down towards sleep. Sighting the wolf starts a timed panic
 * with its own step time, and a faint chosen during it waits until it has run out. Once asleep or
 * fainted, the mind ignores further turns.
 */
#include "modes/fields/prey.hpp"

#include "gameplay/actors/animation.hpp"
#include "gameplay/play.hpp"
#include "gameplay/steps/steps.hpp"
#include "gameplay/steps/turns.hpp"
#include "modes/fields/hunt_levels.hpp"

#include <cstdlib>
#include <utility>

namespace qdl {
namespace {

// A sheep of the herd has a turn about every third frame, so this is some 225 frames.
constexpr int SheepCommandCD = 75;      ///< Turns between two looks for a turn mark.
constexpr double SheepFaintRate = 0.05; ///< At each sighting of the wolf.
constexpr int faintedFrame = 2;         ///< Of the hit sequence.

constexpr struct {
    int cdbase = 60;            ///< A panic lasts this many turns,
    int cdrange = 240;          ///< and up to this many more.
    Millis speedplus = -125ms;  ///< Added to the step time,
    int speedrange = 60;        ///< with up to this many milliseconds,
    Millis chargeplus = -100ms; ///< and this for a charge.
} TabSheepPanic;

Direction anyWayBut(Direction excluded, Random& random) {
    std::vector ways(tabFacing.begin(), tabFacing.end());
    std::erase(ways, excluded);
    return random.pick(ways);
}

void walkOn(Play& play, Actor& sheep, Millis stepTime) {
    if (sheep.isMoving())
        return;
    AITurn(play, sheep);
    AIMove(play, sheep, sheep.p.dirFacing ? *sheep.p.dirFacing : play.random.pick(tabFacing), stepTime);
}

} // namespace

// Splits the offset into cells ahead and cells to the side. With `way` {1, 0} and offset {3, -1}
// that is 3 ahead and 1 aside: seen at level 9, whose sight is 3 long and 1 wide, but not at level
// 8, where it is 2 long. The sheep's own cell and those behind it give no sighting.
bool sees(Cell offset, Direction facing, const HuntLevel& level) {
    const Cell way = mvAtlas(facing);
    const int ahead = offset.x * way.x + offset.y * way.y;
    const int aside = std::abs(offset.x * way.y - offset.y * way.x);
    return ahead > 0 && ahead <= level.sightLength && aside <= level.sightWidth;
}

void Prey::act(const Turn& turn) {
    if (isDown_)
        return;
    const Grid& grid = turn.play.tileEngine.grid();
    // Kept from before the turn mark is read, so the sheep looks where it was facing when its turn
    // began.
    const std::optional gaze = turn.sheep.p.dirFacing;
    readTurnMark(turn);
    if (gaze && turn.threat && sees(grid.offset(turn.sheep.cell(), *turn.threat), *gaze, turn.level))
        panic(turn, *gaze);
    move(turn);
    tire(turn);
}

void Prey::readTurnMark(const Turn& turn) {
    // Once full, the counter stays so and the sheep asks again on each turn, until `AICommandMove`
    // returns true.
    if (cntCmd_ < SheepCommandCD)
        ++cntCmd_;
    else if (AICommandMove(turn.play, turn.sheep, turn.level.commandRate, turn.play.layers.spawnMarkers))
        cntCmd_ = 0;
}

void Prey::panic(const Turn& turn, Direction towardsWolf) {
    Random& random = turn.play.random;
    turn.sheep.p.dirFacing = anyWayBut(towardsWolf, random);
    // `walkOn` does nothing while a step is under way, so without this the flight would wait for
    // the old step to end.
    turn.sheep.cancelMove();
    cntPanic_ = TabSheepPanic.cdbase + random.upTo(TabSheepPanic.cdrange);
    // Worked out from the calm step time, not from the last panic, so repeated sightings do not
    // add up. At 360 ms the flight takes 235 to 295 ms a step, and a charge 100 ms less.
    mvspdPanic_ = turn.sheep.p.mvspd + TabSheepPanic.speedplus + 1ms * random.upTo(TabSheepPanic.speedrange);
    turn.play.taud.playAny("swipe");
    if (std::exchange(willCharge, false)) {
        mvspdPanic_ += TabSheepPanic.chargeplus;
        turn.play.taud.playAny("swipe");
    }
    if (random.chance(SheepFaintRate))
        willFaint_ = true;
}

void Prey::move(const Turn& turn) {
    // Panic goes before both fainting and being hit: a sheep that is hit still runs while its
    // panic lasts, but stands still when calm.
    if (cntPanic_ > 0) {
        --cntPanic_;
        walkOn(turn.play, turn.sheep, mvspdPanic_);
    } else if (willFaint_) {
        faint(turn);
    } else if (!turn.sheep.p.isHitten) {
        walkOn(turn.play, turn.sheep, turn.sheep.p.mvspd);
    }
}

void Prey::faint(const Turn& turn) {
    isDown_ = true;
    objAnimate(turn.sheep, turn.play.sequences.hit(turn.sheep.shownFacing()), Animate::setframe);
    turn.sheep.setFrame(faintedFrame);
    turn.sheep.p.frmbased = true;
}

void Prey::tire(const Turn& turn) {
    // The count stops at 1 and the next turn brings sleep, so a start of 46 means 45 turns of
    // counting down. Turns in panic do not count, and 0 never gets here.
    if (cntSleep == 1) {
        isDown_ = true;
        objAnimate(turn.sheep, turn.play.sequences.sleep(turn.play.random.pick(tabFacing)));
    } else if (cntSleep > 0 && cntPanic_ == 0) {
        --cntSleep;
    }
}

} // namespace qdl
