/*
 * Carries a punch from the tap to its result for the modes that share the boxing player. The kind
 * of blow is fixed when the punch is thrown, but the damage waits until the dash ends. The knock
 * then runs first, and the scoring, sounds and particles follow only if it found its target.
 */
#include "modes/common/boxing.hpp"

#include "gameplay/effects/particles.hpp"
#include "gameplay/effects/scoring.hpp"
#include "gameplay/play.hpp"
#include "rules/fails.hpp"
#include "rules/span.hpp"

namespace qdl {
namespace {

constexpr Millis dashTime = 90ms;
// Both ends can be drawn. The sign is added in throwPunch, so these stay positive.
constexpr Span reaches{17, 28}; ///< Level points between the player and its target when the punch lands.

// Poses: frames of the player's strip, one of which is drawn.
constexpr Span ready{1, 2};
constexpr Span dashing{3, 4};
constexpr Span punching{5, 8};
constexpr Span sorry{9, 10};
constexpr Span scorched{11, 12};

void showPose(Play& play, Span poses) {
    play.player().setFrame(poses.draw(play.random));
}

void landHit(Play& play, const Actor& target, Vec2 spot) {
    const bool isDown = target.p.hp <= 0;
    showPose(play, punching);
    ++play.gpState.curScore;
    rewardCheck(play, play.player());
    play.taud.playAny("impact");
    play.taud.play("score");
    particleStart(play, "E20", isDown ? "impact1" : "smoke", {.at = spot, .rate = isDown ? 1.0 : 6.0, .detach = true});
}

void landFault(Play& play, const Actor& target, Vec2 spot) {
    showPose(play, sorry);
    // The fail is shown where the target is now, while the wool below flies from where it was
    // tapped.
    countFail(play, "E11", play.inCameraLayer(target));
    play.taud.play("smoke");
    particleStart(play, "E20", "wool1", {.at = spot, .rate = 12, .detach = true});
}

void landBlast(Play& play, Vec2 spot) {
    showPose(play, scorched);
    // The flag stays set here; Escape reads it to ignore taps after a blast.
    play.player().p.isHitten = true;
    play.taud.play("explosion2");
    particleStart(play, "E30", "explosion", {.at = spot, .rate = 5, .detach = true});
}

/// `spot` is where the target was on the screen when it was tapped.
void land(Play& play, Blow blow, const Actor& target, Vec2 spot) {
    switch (blow) {
    case Blow::hit: return landHit(play, target, spot);
    case Blow::fault: return landFault(play, target, spot);
    case Blow::blast: return landBlast(play, spot);
    }
}

} // namespace

void faceTarget(Play& play, const Actor& target) {
    play.player().mirror(play.tileEngine.grid().offset(play.player().cell(), target.cell()).x <= 0);
}

void throwPunch(Play& play, Actor& target, Blow blow, Knock knock) {
    Actor& player = play.player();
    // A second punch during a dash would start another move and another knock, so it is dropped
    // whole, before anything is drawn or played.
    if (player.isMoving())
        return;
    const Direction side = play.random.pick(std::array{Direction::l, Direction::r});
    // The reach takes the sign of the side and is subtracted from the target's position, so the
    // player stops opposite to the way it knocks. With an x of 1 and a draw of 20, a target at 100
    // is struck from 80.
    const double reach = mvAtlas(side).x * reaches.draw(play.random);
    auto arrive = [&play, blow, side, aim = handleOf(target), spot = play.onScreen(target), knock = std::move(knock)] {
        if (knock(side))
            land(play, blow, *aim, spot);
        else
            standReady(play);
    };
    showPose(play, dashing);
    player.mirror(side == Direction::l);
    play.taud.playAny("swipe");
    player.moveToPosition(target.position() - Vec2{reach, 0},
                          {.time = dashTime, .easing = Easing::outQuad, .onComplete = std::move(arrive)});
}

void standReady(Play& play) {
    showPose(play, ready);
}

} // namespace qdl
