/*
 * Runs timers and tweens by counting frames of a fixed length, not by reading a clock. Both end up
 * in run(), whose task advance() steps frame by frame; a step that returns true cancels its own
 * ticket. Tweens are also listed in animations_, so that cancelTransitions() can find them by
 * owner and leave plain timers alone.
 */
#include "platform/time/timeline.hpp"

#include "platform/display/node.hpp"

#include <cmath>

namespace qdl {
namespace {

struct Track {
    double Node::*property;
    double to;
    std::optional<double> from;
};

std::vector<Track> tracksOf(const Transition& transition) {
    std::vector<Track> tracks;
    const auto add = [&tracks](double Node::*property, std::optional<double> target) {
        if (target)
            tracks.push_back({property, *target});
    };
    add(&Node::x, transition.x);
    add(&Node::y, transition.y);
    add(&Node::alpha, transition.alpha);
    add(&Node::xScale, transition.xScale);
    add(&Node::yScale, transition.yScale);
    add(&Node::rotation, transition.rotation);
    return tracks;
}

} // namespace

Ticket Timeline::after(Lifetime owner, Millis delay, Callback callback) {
    return repeat(std::move(owner), delay, 1, std::move(callback));
}

Ticket Timeline::every(Lifetime owner, Millis interval, Callback callback) {
    return repeat(std::move(owner), interval, std::numeric_limits<int>::max(), std::move(callback));
}

Ticket Timeline::repeat(Lifetime owner, Millis interval, int count, Callback callback) {
    // Due times count from the start, so lateness does not add up: an interval of 25 ms fires in
    // frames 2, 3 and 5. A count of 0 ends in the first frame without a call.
    return run(std::move(owner), [interval, count, fired = 0, callback = std::move(callback)](Millis elapsed) mutable {
        if (fired < count && hasReached(elapsed, interval * (fired + 1))) {
            ++fired;
            callback();
        }
        return fired >= count;
    });
}

Ticket Timeline::to(const Handle<Node>& node, Transition transition) {
    auto apply = [node, tracks = tracksOf(transition)](double share) mutable {
        for (Track& track : tracks) {
            double& value = (*node).*track.property;
            // The first call stores the start; later ones interpolate from it, not from the value
            // just written.
            track.from = track.from.value_or(value);
            value = std::lerp(*track.from, track.to, share);
        }
    };
    // The tween keeps its default range of 0 to 1, so the callback receives the eased share
    // itself.
    return tween(node, {.time = transition.time,
                        .delay = transition.delay,
                        .easing = transition.easing,
                        .onChange = std::move(apply),
                        .onComplete = std::move(transition.onComplete)});
}

Ticket Timeline::tween(Lifetime owner, Tween tween) {
    Ticket ticket = run(owner, [owner, tween = std::move(tween)](Millis elapsed) {
        if (!hasReached(elapsed, tween.delay))
            return false;
        // A time of 0 gives a share of 1 at once, since progress() tests for the end before it
        // divides.
        const double share = progress(elapsed - tween.delay, tween.time);
        if (tween.onChange)
            tween.onChange(std::lerp(tween.from, tween.to, ease(tween.easing, share)));
        // The change just made may have ended the owner, so that is checked before completion.
        if (share == 1 && tween.onComplete && owner.isAlive())
            tween.onComplete();
        return share == 1;
    });
    animations_.push_back({std::move(owner), ticket});
    return ticket;
}

void Timeline::cancelTransitions(const Lifetime& owner) {
    for (const Animation& animation : animations_)
        if (animation.owner.isSame(owner))
            animation.ticket.cancel();
}

void Timeline::advance() {
    tasks_.dispatch();
    std::erase_if(animations_, [](const Animation& animation) { return !animation.ticket.isActive(); });
}

Ticket Timeline::run(Lifetime owner, std::function<bool(Millis)> step) {
    // The step must cancel a ticket that exists only once add() has returned, so both share this
    // cell.
    const auto ticket = std::make_shared<Ticket>();
    return *ticket = tasks_.add(std::move(owner), [this, ticket, frames = 0.0, step = std::move(step)]() mutable {
        // While paused, the frame count is not raised either, so elapsed time stands still.
        if (!isPaused_ && step(frameTime * ++frames))
            ticket->cancel();
    });
}

} // namespace qdl
