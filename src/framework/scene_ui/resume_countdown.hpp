#pragma once

#include "platform/display/group.hpp"
#include "platform/display/text.hpp"

namespace qdl {

struct Context;

/// "3, 2, 1, GO!" behind a guard that swallows every touch, and then the end of the pause.
class ResumeCountdown {
public:
    explicit ResumeCountdown(const Context& context) : context_(context) {}

    void start(const Handle<Group>& parent);
    void cancel() { layer_->remove(); }

private:
    void countdownTick();

    const Context& context_;
    Handle<Group> layer_;
    Handle<Text> number_;
    int counter_ = 0;
};

} // namespace qdl
