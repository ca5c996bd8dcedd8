#include "modes/escape.hpp"

#include "gameplay/actors/actions.hpp"
#include "gameplay/actors/animation.hpp"
#include "gameplay/actors/factory.hpp"
#include "gameplay/effects/particles.hpp"
#include "gameplay/effects/scoring.hpp"
#include "gameplay/play.hpp"

#include <algorithm>

namespace qdl {
namespace {

constexpr Millis leapTime = 90ms;

/// Frames of the player's strip, one of which is drawn.
struct Poses {
    int first = 1;
    int last = 1;
};

constexpr Poses leaping{3, 4};

void strikeWolf(Play& play, const Actor& wolf) {
    const bool isDown = wolf.p.hp <= 0;
    ++play.gpState.curScore;
    rewardCheck(play, play.player());
    play.taud.playAny("impact");
    play.taud.play("score");
    particleStart(play, "E20", isDown ? "impact1" : "smoke",
                  {.at = play.onScreen(wolf), .rate = isDown ? 1.0 : 6.0, .detach = true});
}

void strikeSheep(Play& play, const Actor& sheep) {
    ++play.gpState.curFail;
    play.taud.play("buzz1");
    play.taud.play("smoke");
    particleStart(play, "E11", "fail1", {.at = play.inCameraLayer(sheep), .detach = true});
    particleStart(play, "E20", "wool1", {.at = play.onScreen(sheep), .rate = 12, .detach = true});
}

void strikeBomb(Play& play, const Actor& bomb) {
    play.player().p.isHitten = true;
    play.taud.play("explosion2");
    particleStart(play, "E30", "explosion", {.at = play.onScreen(bomb), .rate = 5, .detach = true});
}

struct Outcome {
    CharacterType target;
    Poses poses;
    void (*follow)(Play&, const Actor& target);
};

constexpr std::array<Outcome, 3> outcomes{{
    {CharacterType::wolf, {5, 8}, strikeWolf},
    {CharacterType::sheep, {9, 10}, strikeSheep},
    {CharacterType::bomb, {11, 12}, strikeBomb},
}};

void show(Play& play, Poses poses) {
    play.player().setFrame(play.random.whole(poses.first, poses.last));
}

Direction anySide(Random& random) {
    return random.pick(std::array{Direction::l, Direction::r});
}

void escapeHit(Play& play, Actor& target, Direction side) {
    objAnimate(target, play.sequences.hit(anySide(play.random)), Animate::setframe);
    --target.p.hp;
    objPunch(play, target, side);
}

/// The player lands on one side of the target and knocks it to the other.
void leapAt(Play& play, const Handle<Actor>& target, const Outcome& outcome) {
    const Direction side = anySide(play.random);
    const auto land = [&play, target, &outcome, side] {
        show(play, outcome.poses);
        escapeHit(play, *target, side);
        outcome.follow(play, *target);
    };
    const double reach = mvAtlas(side).x * play.random.whole(17, 28);
    Actor& player = play.player();
    show(play, leaping);
    player.mirror(side == Direction::l);
    play.taud.playAny("swipe");
    player.moveToPosition(target->position() - Vec2{reach, 0},
                          {.time = leapTime, .easing = Easing::outQuad, .onComplete = land});
}

} // namespace

void Escape::onActorMade(Actor& actor, ObjectKind kind) {
    constexpr int whiteWolf = 3;
    constexpr int bossWolf = 4;
    if (kind == ObjectKind::wlf && actor.p.pattern == whiteWolf)
        actor.p.hp = play.random.whole(2, 4);
    else if (kind == ObjectKind::wlf && actor.p.pattern == bossWolf)
        actor.p.hp = play.random.whole(31, 60);
}

/// The touch goes on to those who stand behind the target.
bool Escape::tap(Actor& target, const Touch& touch) {
    if (touch.phase != TouchPhase::began || play.GM.pausing || play.pool.player.empty() || play.player().p.isHitten)
        return false;
    play.player().mirror(target.locX <= play.player().locX);
    const auto* outcome = std::ranges::find(outcomes, target.p.characterType, &Outcome::target);
    if (outcome != outcomes.end() && target.p.hp > 0)
        leapAt(play, handleOf(target), *outcome);
    return false;
}

} // namespace qdl
