#pragma once

#include "platform/base/listeners.hpp"
#include "platform/display/handle.hpp"
#include "platform/time/easing.hpp"
#include "platform/time/millis.hpp"

#include <optional>

namespace qdl {

class Node;

using Callback = std::function<void()>;

/// A change of a display object over time. Properties that are not given stay as they are.
struct Transition {
    Millis time = 500ms;
    Millis delay = 0ms; ///< The start values are taken when the delay is over.
    Easing easing = Easing::linear;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> alpha;
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> rotation;
    Callback onComplete;
};

/// A change of any number over time.
struct Tween {
    Millis time = 500ms;
    Millis delay = 0ms;
    Easing easing = Easing::linear;
    double from = 0;
    double to = 1;
    std::function<void(double value)> onChange;
    Callback onComplete;
};

/// Timers and transitions that can be held together. Each ends with its owner.
class Timeline {
public:
    /// A delay of 0 runs in the next frame.
    Ticket after(Lifetime owner, Millis delay, Callback callback);
    /// Without end. Fires at most once a frame.
    Ticket every(Lifetime owner, Millis interval, Callback callback);
    Ticket repeat(Lifetime owner, Millis interval, int count, Callback callback);

    /// The transition belongs to `node`. Several may run on one node.
    Ticket to(const Handle<Node>& node, Transition transition);
    Ticket tween(Lifetime owner, Tween tween);
    /// Stops the transitions and tweens of `owner` where they are, without their completions.
    void cancelTransitions(const Lifetime& owner);

    /// Holds everything, including what is started meanwhile.
    void pause() { isPaused_ = true; }
    void resume() { isPaused_ = false; }
    bool isPaused() const { return isPaused_; }

    /// Lets one frame pass.
    void advance();

private:
    struct Animation {
        Lifetime owner;
        Ticket ticket;
    };

    /// Calls `step` every frame with the time since the start, until it returns true.
    Ticket run(Lifetime owner, std::function<bool(Millis elapsed)> step);

    Listeners<> tasks_;
    std::vector<Animation> animations_;
    bool isPaused_ = false;
};

} // namespace qdl
