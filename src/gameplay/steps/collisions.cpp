/*
 * Decides whether two actors meet and carries out what follows. `checkCollision` first asks
 * `meet`, which compares cells and flags without changing anything, and then runs the reaction for
 * the same kind, which works through `objHit`, bursts and sounds. `objMeet` stands in front of it
 * for a wolf and a sheep, and chooses between a detonation, a bite and nothing. Self and target
 * are not interchangeable, since most reactions treat the two differently.
 */
#include "gameplay/steps/collisions.hpp"

#include "gameplay/actors/actions.hpp"
#include "gameplay/actors/animation.hpp"
#include "gameplay/effects/particles.hpp"
#include "gameplay/play.hpp"
#include "gameplay/steps/explosions.hpp"

namespace qdl {
namespace {

constexpr int biteDamage = 6;

void bleat(Play& play) {
    play.taud.playAny("sheep");
}

Burst impactAt(Play& play, Vec2 position) {
    return {.at = position, .rate = static_cast<double>(play.platform.cosmetic.upTo(3))};
}

// `hitBoth` passes both of the last tests, so self is hit before the target, each with a knock
// time of its own. `stop` touches self alone.
void react(Play& play, Actor& self, Actor& target, const Probe& probe) {
    const auto hit = [&](Actor& actor) {
        objHit(play, actor, {.range = probe.range, .dmg = probe.dmg, .time = knockTime(play, 3, 8)});
    };
    if (probe.reaction == Reaction::stop)
        self.p.isStopped = true;
    if (probe.reaction == Reaction::hitSelf || probe.reaction == Reaction::hitBoth)
        hit(self);
    if (probe.reaction == Reaction::hitTarget || probe.reaction == Reaction::hitBoth)
        hit(target);
}

void dashThrough(Play& play, const Actor& self, Actor& target) {
    Burst impact = impactAt(play, play.inCameraLayer(self));
    impact.detach = true;
    particleStart(play, "E11", "impact1", impact);
    bleat(play);
    objHit(play, target, {.range = {3, 3}, .time = knockTime(play, 2, 5, 75ms), .rehit = true, .byCells = true});
}

void crashIntoChain(Play& play, Actor& head, Actor& follower) {
    objHit(play, head, {.range = {1, 1}, .time = knockTime(play, 3, 8), .rehit = true, .byCells = true});
    objHit(play, follower, {.range = {3, 3}, .time = knockTime(play, 2, 6), .rehit = true, .byCells = true});
    bleat(play);
}

// The burst and the bleat are left out for a target that is already hit, but both knocks are asked
// for either way.
void knockApart(Play& play, Actor& self, Actor& target) {
    if (!target.p.isHitten) {
        particleStart(play, "E20", "impact1", impactAt(play, play.onScreen(self)));
        bleat(play);
    }
    objHit(play, self, {.range = {1, 1}, .time = knockTime(play, 5, 10), .byCells = true});
    objHit(play, target, {.range = {2, 2}, .time = knockTime(play, 4, 8), .byCells = true});
}

// Swaps the move under way for a short glide to the cell that the actor counts as being on, so
// that wolf and prey come to rest together.
void settleOnCell(Actor& actor) {
    actor.cancelMove();
    actor.moveTo(actor.cell(), {.time = 350ms, .easing = Easing::outQuad});
}

void bite(Play& play, Actor& wolf, Actor& prey) {
    settleOnCell(wolf);
    settleOnCell(prey);
    objHit(play, prey, {.dmg = biteDamage, .time = 750ms});
    // Read after `objHit`, so that the damage of this bite can count.
    prey.p.isEaten = prey.p.hp <= 0;
    wolf.p.cntEating = play.tuning.TabCDEat;
    wolf.p.isMoved = true;
    particleStart(play, "E11", woolOf(prey), {.at = play.inCameraLayer(wolf), .rate = 12, .detach = true});
    play.taud.playAny("bite");
    bleat(play);
    objAnimate(wolf, play.sequences.eat(wolf.shownFacing()), Animate::force);
}

/// Not while it fades in or out.
bool isEdible(const Actor& prey) {
    return prey.alpha == 1 && !prey.p.ko && !prey.p.isEaten;
}

// `forward` wraps the cell it looks at, so on a map that wraps, an actor at one edge can meet a
// target at the opposite one. `coliflwr` relies on the `trailCell` that `Chain` stores with each
// step.
bool meet(const Play& play, const Actor& self, const Actor& target, Collision kind, const Probe& probe) {
    const bool shareCell = self.cell() == target.cell();
    switch (kind) {
    case Collision::forward: return play.tileEngine.grid().wrapped(self.cell() + probe.ahead) == target.cell();
    case Collision::range: return false;
    case Collision::colipass: return shareCell && !target.p.isHitten;
    case Collision::coliflwr: return target.p.isFollowing && target.p.trailCell == self.cell();
    case Collision::coliall: return shareCell;
    case Collision::colieat: return shareCell && isEdible(target);
    }
    return false;
}

} // namespace

// `range` never gets past `meet`; its case below only completes the switch.
bool checkCollision(Play& play, Actor& self, Actor& target, Collision kind, const Probe& probe) {
    if (!meet(play, self, target, kind, probe))
        return false;
    switch (kind) {
    case Collision::forward: react(play, self, target, probe); break;
    case Collision::range: break;
    case Collision::colipass: dashThrough(play, self, target); break;
    case Collision::coliflwr: crashIntoChain(play, self, target); break;
    case Collision::coliall: knockApart(play, self, target); break;
    case Collision::colieat: bite(play, self, target); break;
    }
    return true;
}

void objMeet(Play& play, Actor& wolf, Actor& sheep) {
    if (wolf.cell() != sheep.cell())
        return;
    // A fleeing sheep can be bitten only while it is hit; any other can until it has scored.
    const bool isWithinReach = sheep.p.isFleeing ? sheep.p.isHitten : !sheep.p.isScored;
    // The bomb is tested first, so it goes off even if the wolf is hit or the sheep has scored.
    if (sheep.p.epldrng)
        detonate(play, sheep);
    else if (isWithinReach && !wolf.p.isHitten)
        checkCollision(play, wolf, sheep, Collision::colieat);
}

} // namespace qdl
