/*
 * Copies a host's position and, as the options allow, its horizontal scale, sequence and play
 * state onto an add-on once per call; a knocked-out host hides it, and nothing here shows it
 * again.
 */
#include "gameplay/actors/attach.hpp"

#include "gameplay/actors/actor.hpp"

namespace qdl {

void objAttach(const Actor& host, Actor& addOn, const Attach& attach) {
    addOn.setPosition(host.position() + attach.offset);
    if (attach.scale)
        addOn.xScale = host.xScale;
    if (!attach.fixseq && addOn.sequence() != host.sequence() && addOn.hasSequence(host.sequence()))
        addOn.setSequence(host.sequence());
    if (host.isPlaying())
        addOn.play();
    else if (!attach.nonestop)
        addOn.pause();
    if (host.p.ko)
        addOn.isVisible = false;
}

} // namespace qdl
