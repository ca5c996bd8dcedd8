/*
 * Carries out single steps from cell to cell. `objMove` turns the actor, lets `testStep` judge the
 * tiles, and then either refuses the step or plays the matching animation and starts the move.
 * `AIMove` is the shorter way, which looks at walls alone. Both report a refusal through
 * `isStopped`, which `followsSwipe` reads to decide whether a swipe may move the actor again.
 */
#include "gameplay/steps/steps.hpp"

#include "gameplay/actors/animation.hpp"
#include "gameplay/play.hpp"

namespace qdl {
namespace {

// Both cells are checked when `chkCenter` is set, for the grazing that the check may cause. Grass
// underfoot does not alter the result, which stays that of the cell ahead.
Obstacle testStep(Play& play, Actor& actor, Cell target, const StepOptions& options) {
    const Obstacle ahead = checkObstacle(play, actor, target, options.chklyr);
    if (!options.chkCenter)
        return ahead;
    const Obstacle underfoot = checkObstacle(play, actor, actor.cell(), options.chklyr);
    return underfoot == Obstacle::stop && play.tuning.GT_CenterTileStop ? Obstacle::stop : ahead;
}

void refuseStep(const Play& play, Actor& actor, const StepOptions& options) {
    actor.p.isMoved = false;
    // A later step that succeeds does not reset this flag here; `AITurn` is one place that does.
    actor.p.isStopped = true;
    if (!options.shft)
        standStill(play, actor);
}

void enterGrass(Play& play, Actor& actor, Direction direction) {
    if (grazes(play, actor) && !play.mode().isFlying(actor))
        objAnimate(actor, play.sequences.eat(direction), Animate::resume);
}

void enterOpenGround(Play& play, Actor& actor, Direction direction, const StepOptions& options) {
    actor.p.isMoved = true;
    if (!options.shft)
        objAnimate(actor, play.sequences.walk(direction), Animate::resume);
    if (play.isPlayer(actor))
        play.mode().onPlayerOffGrass();
}

void startStep(Play& play, Actor& actor, Direction direction, Cell target, Millis time) {
    if (play.isPlayer(actor)) {
        play.taud.playAny("step");
        play.mode().onPlayerStep(direction);
    }
    actor.cancelMove();
    actor.moveTo(target, {.time = time});
}

} // namespace

void objMove(Play& play, Actor& actor, std::optional<Direction> direction, Millis time, const StepOptions& options) {
    if (!direction || actor.p.isHitten)
        return;
    // Set before the test, so that a refused step still turns the actor.
    actor.p.dirFacing = direction;
    const Cell target = actor.cell() + mvAtlas(*direction);
    switch (testStep(play, actor, target, options)) {
    case Obstacle::stop: refuseStep(play, actor, options); return;
    case Obstacle::grass: enterGrass(play, actor, *direction); break;
    case Obstacle::none: enterOpenGround(play, actor, *direction, options); break;
    }
    // The tile's effects and the animation have already happened by now; the end of the game holds
    // back only the move.
    if (!play.isOver())
        startStep(play, actor, *direction, target + options.shift, time);
}

void AIMove(Play& play, Actor& actor, Direction direction, Millis time) {
    actor.p.dirFacing = direction;
    const Cell target = actor.cell() + mvAtlas(direction);
    // Uses `checkProp` and not `checkObstacle`, so this step neither grazes nor calls the mode's
    // hooks.
    if (checkProp(play.tileEngine, target, {play.layers.walls})) {
        actor.p.isStopped = true;
        return;
    }
    objAnimate(actor, play.sequences.walk(direction));
    actor.moveTo(target, {.time = time});
}

bool followsSwipe(const Play& play, const Actor& actor) {
    // An actor stopped while facing left ignores a new swipe to the left, which would meet the
    // same wall, but takes one up.
    if (actor.p.isStopped)
        return play.gpState.nswp && play.gpState.dswp != actor.p.dirFacing;
    return !actor.p.isHitten;
}

void standStill(const Play& play, Actor& actor) {
    objAnimate(actor, play.sequences.walk(actor.shownFacing()), Animate::setframe);
}

} // namespace qdl
