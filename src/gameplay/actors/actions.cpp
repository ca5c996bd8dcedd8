/*
 * Carries out what happens to an actor beyond its ordinary steps: hits, punches, fades, skids and
 * scripted walks. The functions change the actor's record at once and leave the motion to timed
 * moves and the timeline, whose callbacks finish the work. Those callbacks refer to the actor by
 * reference, so it must still exist when they run. `objHit` and `objPunch` both set `isHitten` and
 * restart `cntHit`, from which `objUpdate` later works out the recovery.
 */
#include "gameplay/actors/actions.hpp"

#include "gameplay/actors/animation.hpp"
#include "gameplay/effects/particles.hpp"
#include "gameplay/play.hpp"
#include "gameplay/steps/steps.hpp"

namespace qdl {
namespace {

constexpr int shortestHop = 7; ///< Level points.
constexpr int longestHop = 18;
constexpr double fadedAlpha = 0.1;
constexpr double fadedScale = 0.85;
constexpr double skidSmokeAngle = -75; ///< Degrees.
constexpr int asleep = -1;             ///< As `moveStep`.

// Picks the way that the hit animation faces, which is independent of the way the actor is
// knocked.
Direction reelingWay(const Actor& actor, Random& random) {
    switch (actor.p.characterType.reels) {
    case Reeling::facing: return actor.shownFacing();
    case Reeling::sideways: return random.pick(std::array{Direction::l, Direction::r});
    case Reeling::anyWay: break;
    }
    return random.pick(tabFacing);
}

void knockBack(Actor& actor, const Hit& hit, Random& random) {
    // A push of 1 with a range of 2 gives from -1 to 3 cells on that axis.
    const Cell offset =
        hit.push + Cell{random.whole(-hit.range.x, hit.range.x), random.whole(-hit.range.y, hit.range.y)};
    const Move move{.time = hit.time, .easing = Easing::outQuad};
    if (hit.byCells) {
        actor.moveTo(actor.cell() + offset, move);
        return;
    }
    // Each axis draws its own points per cell: 2 cells with a draw of 10 make 20 points, and 0
    // cells stay 0.
    const auto partOf = [&random](int cells) -> double { return cells * random.upTo(tileBaseSize); };
    actor.moveToPosition(actor.position() + Vec2{partOf(offset.x), partOf(offset.y)}, move);
}

void slideOut(Play& play, Actor& target, Vec2 way) {
    constexpr int extraStep = 4; // Level points.
    constexpr int mostExtraSteps = 16;
    // One tile, plus up to 64 points in steps of 4.
    const double distance = tileBaseSize + extraStep * play.random.upTo(mostExtraSteps);
    play.timeline.to(handleOf(target), {.time = 600ms, .alpha = 0.6});
    // The knock-out waits for the end of the slide, 50 ms after the fade is done.
    target.moveToPosition(target.position() + way * distance,
                          {.time = 650ms, .easing = Easing::outQuad, .onComplete = [&target] { target.p.ko = true; }});
}

// Goes out and back in 45 ms each, so `onBack` runs after about 90 ms.
void hop(Actor& target, Vec2 offset, std::function<void()> onBack) {
    static constexpr Millis halfTime = 45ms;
    const auto comeBack = [&target, onBack = std::move(onBack)] {
        target.moveToPosition(target.p.pos_prev, {.time = halfTime, .easing = Easing::inQuad, .onComplete = onBack});
    };
    // Must be stored before the target leaves, as `comeBack` reads it to find the way home.
    target.p.pos_prev = target.position();
    target.moveToPosition(target.position() + offset,
                          {.time = halfTime, .easing = Easing::outQuad, .onComplete = comeBack});
}

void fallAsleep(const Play& play, Actor& actor) {
    // Marks the sleeper, so that `objWalk` leaves it alone and does not restart the sequence each
    // frame.
    actor.p.moveStep = asleep;
    actor.setSequence(play.sequences.sleep(Direction::d));
    actor.play();
}

void takeScriptedStep(Play& play, Actor& actor, Direction way) {
    // The step is spent before it is tried, so one that a wall refuses counts too.
    --actor.p.moveStep;
    actor.p.cntMove = actor.p.cdMove;
    objMove(play, actor, way, actor.p.mvspd, {.chklyr = {play.layers.walls}});
}

} // namespace

void objHit(Play& play, Actor& actor, const Hit& hit) {
    ActorRecord& record = actor.p;
    // Tested before the flag is set below. A repeated hit without `rehit` skips the animation and
    // the sound, but still does damage and knocks back.
    if (!record.isHitten || hit.rehit) {
        objAnimate(actor, play.sequences.hit(reelingWay(actor, play.random)), Animate::force);
        play.taud.play("smoke");
    }
    record.isHitten = true;
    // Restarts the wait for recovery, so further hits prolong it.
    record.cntHit = 0;
    record.hp -= hit.dmg;
    record.isFollowing = false;
    record.trailCell.reset();
    // Comes before the knock-back, which would otherwise be cancelled along with the old move.
    if (hit.rehit)
        actor.cancelMove();
    knockBack(actor, hit, play.random);
}

void objPunch(Play& play, Actor& target, Direction side, std::function<void()> onBack) {
    // Takes just the horizontal part of `side`, so the target keeps its height.
    const Vec2 way{static_cast<double>(mvAtlas(side).x), 0};
    target.p.isHitten = true;
    target.p.cntHit = 0;
    target.cancelMove();
    // Relies on the damage being dealt already. On this branch `onBack` is dropped.
    if (target.p.hp <= 0)
        slideOut(play, target, way);
    else
        hop(target, way * play.random.whole(shortestHop, longestHop), std::move(onBack));
}

Millis knockTime(Play& play, int least, int most, Millis unit) {
    return unit * play.random.whole(least, most);
}

void objFadeOut(Play& play, Actor& actor) {
    // A slow fade takes 2 s with its delay, any other 450 ms.
    const bool isSlow = actor.p.characterType.fadesSlowly;
    const auto remove = [&play, &actor] {
        // Asked when the fade ends, since the game may finish while it runs.
        if (!play.isOver())
            actor.remove();
    };
    // The scales are relative to the current ones, so a mirrored actor at -1 shrinks to -0.85 and
    // stays mirrored.
    play.timeline.to(handleOf(actor), {.time = isSlow ? 1500ms : 300ms,
                                       .delay = isSlow ? 500ms : 150ms,
                                       .alpha = fadedAlpha,
                                       .xScale = actor.xScale * fadedScale,
                                       .yScale = actor.yScale * fadedScale,
                                       .onComplete = remove});
}

void objFadeIn(Play& play, Actor& actor) {
    // Starts at half strength at once, whatever the alpha was before.
    actor.alpha = 0.5;
    play.timeline.to(handleOf(actor), {.time = 1200ms, .alpha = 1});
}

void objSlide(Play& play, Actor& actor, const Slide& slide) {
    objAnimate(actor, play.sequences.fall(actor.shownFacing()), Animate::setframe);
    actor.cancelMove();
    actor.moveToPosition(actor.position() + slide.by, {.time = slide.time, .easing = Easing::outQuad});
    play.taud.play("smoke");
    if (!slide.emitter)
        return;
    // The emitter is turned before it starts, so the first smoke already leaves at the right
    // angle.
    play.particles.emitter(*slide.emitter)->rotation = skidSmokeAngle;
    particleStart(play, *slide.emitter, "smoke", {.rate = 25, .duration = 1200ms, .once = false, .detach = true});
}

// The order of the tests matters. Steps left are checked before the wait, so an actor with one
// step takes it and falls asleep on the next call, without sitting out `cntMove`. One that has 0
// steps from the start sleeps at the first call. Between two steps, a `cdMove` of 60 gives 60
// calls that count down, and the 61st steps.
void objWalk(Play& play, Actor& actor, std::optional<Direction> direction) {
    ActorRecord& record = actor.p;
    if (record.moveStep == asleep)
        return;
    if (record.moveStep == 0)
        fallAsleep(play, actor);
    else if (record.cntMove > 0)
        --record.cntMove;
    else
        takeScriptedStep(play, actor, direction ? *direction : play.random.pick(tabFacing));
}

} // namespace qdl
