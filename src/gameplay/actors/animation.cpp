#include "gameplay/actors/animation.hpp"

#include "gameplay/actors/actor.hpp"

namespace qdl {
namespace {

bool facesLeft(std::string_view sequence) {
    return sequence.size() > 2 && sequence[2] == letterOf(Direction::l);
}

bool needsStarting(const Actor& actor, std::string_view sequence, Animate how) {
    if (how == Animate::force || how == Animate::setframe || actor.sequence() != sequence)
        return true;
    return !actor.isPlaying() && (how == Animate::resume || !actor.p.isStopped);
}

} // namespace

void objAnimate(Actor& actor, std::string_view sequence, Animate how) {
    if (!needsStarting(actor, sequence, how))
        return;
    actor.setSequence(sequence);
    actor.mirror(facesLeft(sequence));
    if (how == Animate::setframe)
        actor.pause();
    else
        actor.play();
}

} // namespace qdl
