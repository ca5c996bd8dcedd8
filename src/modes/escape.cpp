/*
 * Turns a tap on a character into a punch and deals its damage. The blow is chosen from the
 * character's type at the tap, and the hit point is taken when the dash ends.
 */
#include "modes/escape.hpp"

#include "gameplay/actors/actions.hpp"
#include "gameplay/actors/animation.hpp"
#include "gameplay/actors/factory.hpp"
#include "gameplay/play.hpp"
#include "modes/common/boxing.hpp"
#include "modes/sheep_objects.hpp"
#include "rules/wolves.hpp"

namespace qdl {
namespace {

// Characters without a blow give an empty result, and the player just turns towards them.
std::optional<Blow> blowAt(const Actor& target) {
    const CharacterType character = target.p.characterType;
    if (character == characters::wolf)
        return Blow::hit;
    if (character == characters::sheep)
        return Blow::fault;
    if (character == characters::bomb)
        return Blow::blast;
    return std::nullopt;
}

void escapeHit(Play& play, Actor& target, Direction side) {
    const Direction facing = play.random.pick(std::array{Direction::l, Direction::r});
    objAnimate(target, play.sequences.hit(facing), Animate::setframe);
    // Taken before throwPunch shows the outcome, which reads the hit points to tell a felled
    // target from a standing one.
    --target.p.hp;
    objPunch(play, target, side);
}

} // namespace

void Escape::onActorMade(Actor& actor, ObjectKind kind) {
    if (kind == kinds::wlf)
        toughen(actor, play.random);
}

/// The touch goes on to those who stand behind the target.
bool Escape::tap(Actor& target, const Touch& touch) {
    // The pool is checked before player() is called, since there may be no player left.
    if (touch.phase != TouchPhase::began || play.GM.pausing || play.pool.player.empty() || play.player().p.isHitten)
        return false;
    faceTarget(play, target);
    // A target that is already down still turns the player but cannot be punched again.
    if (const auto blow = blowAt(target); blow && target.p.hp > 0)
        throwPunch(play, target, *blow, [this, aim = handleOf(target)](Direction side) {
            if (aim)
                escapeHit(play, *aim, side);
            return static_cast<bool>(aim);
        });
    return false;
}

} // namespace qdl
