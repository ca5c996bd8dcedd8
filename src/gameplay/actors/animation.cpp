#include "gameplay/actors/animation.hpp"

#include "gameplay/actors/actor.hpp"

namespace qdl {
namespace {

constexpr std::size_t sharedNameLength = 3; ///< Of a sequence that serves every facing.

bool facesLeft(std::string_view sequence) {
    return sequence.size() > 2 && sequence[2] == letterOf(Direction::l);
}

bool needsStarting(const Actor& actor, std::string_view sequence, Animate how) {
    if (how == Animate::force || how == Animate::setframe || actor.sequence() != sequence)
        return true;
    return !actor.isPlaying() && (how == Animate::resume || !actor.p.isStopped);
}

void start(Actor& actor, std::string_view sequence, Animate how) {
    actor.setSequence(sequence);
    if (how == Animate::setframe)
        actor.pause();
    else
        actor.play();
}

/// A sheet that draws one sequence for all facings takes the facing after the action's name: "movl" plays "mov"
/// mirrored. Up and down keep the last look to the side.
bool playsShared(Actor& actor, std::string_view sequence, Animate how) {
    if (sequence.size() != sharedNameLength + 1 || actor.hasSequence(sequence))
        return false;
    const std::string_view action = sequence.substr(0, sharedNameLength);
    if (!actor.hasSequence(action))
        return false;
    if (needsStarting(actor, action, how))
        start(actor, action, how);
    if (const auto facing = parseDirection(sequence.substr(sharedNameLength));
        facing == Direction::l || facing == Direction::r)
        actor.mirror(facing == Direction::l);
    return true;
}

} // namespace

void objAnimate(Actor& actor, std::string_view sequence, Animate how) {
    if (playsShared(actor, sequence, how) || !needsStarting(actor, sequence, how))
        return;
    start(actor, sequence, how);
    actor.mirror(facesLeft(sequence));
}

} // namespace qdl
