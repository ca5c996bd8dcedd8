/*
 * Plays out a punch from the dash to its outcome. The player is sent to a random side of the
 * target, and when that move ends the caller's knock deals the damage. Its answer decides what
 * follows: true leads to the outcome that was chosen at the tap, false puts the guard back up and
 * counts nothing.
 */
#include "modes/boxing.hpp"

#include "gameplay/effects/particles.hpp"
#include "gameplay/effects/scoring.hpp"
#include "gameplay/play.hpp"

namespace qdl {
namespace {

constexpr Millis dashTime = 90ms;
// Level points between the player and its target when the punch lands.
constexpr int shortestReach = 17;
constexpr int longestReach = 28;

/// Frames of the player's strip, one of which is drawn.
struct Poses {
    int first = 1;
    int last = 1;
};

constexpr Poses ready{1, 2};
constexpr Poses dashing{3, 4};
constexpr Poses punching{5, 8};
constexpr Poses sorry{9, 10};
constexpr Poses scorched{11, 12};

// The frame comes from play.random, which also picks the side and the reach, so an added or
// dropped pose shifts the draws that follow.
void show(Play& play, Poses poses) {
    play.player().setFrame(play.random.whole(poses.first, poses.last));
}

void landHit(Play& play, const Actor& target, Vec2 spot) {
    // The knock has already run, so this sees the hit points that are left after the punch.
    const bool isDown = target.p.hp <= 0;
    show(play, punching);
    ++play.gpState.curScore;
    rewardCheck(play, play.player());
    play.taud.playAny("impact");
    play.taud.play("score");
    particleStart(play, "E20", isDown ? "impact1" : "smoke", {.at = spot, .rate = isDown ? 1.0 : 6.0, .detach = true});
}

void landFault(Play& play, const Actor& target, Vec2 spot) {
    show(play, sorry);
    ++play.gpState.curFail;
    play.taud.play("buzz1");
    play.taud.play("smoke");
    particleStart(play, "E11", "fail1", {.at = play.inCameraLayer(target), .detach = true});
    particleStart(play, "E20", "wool1", {.at = spot, .rate = 12, .detach = true});
}

void landBlast(Play& play, Vec2 spot) {
    show(play, scorched);
    // Escape turns away further taps while this is set.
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
    // A target in the player's own column has an offset of 0 and counts as being on the left.
    play.player().mirror(play.tileEngine.grid().offset(play.player().cell(), target.cell()).x <= 0);
}

void throwPunch(Play& play, Actor& target, Blow blow, Knock knock) {
    Actor& player = play.player();
    if (player.isMoving())
        return;
    const Direction side = play.random.pick(std::array{Direction::l, Direction::r});
    const double reach = mvAtlas(side).x * play.random.whole(shortestReach, longestReach);
    // The target can vanish during the dash, so it is held by a handle, which is followed only
    // after the knock has returned true. The spot is taken now because the knock may move the
    // target before the effects are shown.
    auto arrive = [&play, blow, side, aim = handleOf(target), spot = play.onScreen(target), knock = std::move(knock)] {
        if (knock(side))
            land(play, blow, *aim, spot);
        else
            standReady(play);
    };
    show(play, dashing);
    player.mirror(side == Direction::l);
    play.taud.playAny("swipe");
    player.moveToPosition(target.position() - Vec2{reach, 0},
                          {.time = dashTime, .easing = Easing::outQuad, .onComplete = std::move(arrive)});
}

void standReady(Play& play) {
    show(play, ready);
}

} // namespace qdl
