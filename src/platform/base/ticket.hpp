#pragma once

#include "platform/base/owner.hpp"

#include <memory>

namespace qdl {

/// What a timer, a transition and a listener have in common.
struct Task {
    Lifetime owner;
    bool isOver = false;
    bool isPaused = false;

    bool isActive() const { return !isOver && owner.isAlive(); }
    bool isRunning() const { return !isPaused && isActive(); }
};

/// Refers to one timer, transition or listener. It may be dropped, and is safe to use when that is over.
class Ticket {
public:
    Ticket() = default;
    explicit Ticket(std::weak_ptr<Task> task) : task_(std::move(task)) {}

    void cancel() const { set(&Task::isOver, true); }
    void pause() const { set(&Task::isPaused, true); }
    void resume() const { set(&Task::isPaused, false); }

    bool isActive() const {
        const auto task = task_.lock();
        return task && task->isActive();
    }

private:
    void set(bool Task::*flag, bool value) const {
        if (const auto task = task_.lock())
            (*task).*flag = value;
    }

    std::weak_ptr<Task> task_;
};

} // namespace qdl
