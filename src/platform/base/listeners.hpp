#pragma once

#include "platform/base/ticket.hpp"

#include <algorithm>
#include <functional>
#include <vector>

namespace qdl {

/// Calls its listeners in the order added. One removed during a dispatch is not called; one added during it waits.
template <class... Args>
class Listeners {
public:
    using Listener = std::function<void(Args...)>;

    Ticket add(Lifetime owner, Listener listener) {
        dropFinished();
        return Ticket(entries_.emplace_back(std::make_shared<Entry>(Task{std::move(owner)}, std::move(listener))));
    }

    bool empty() const {
        return std::ranges::none_of(entries_, [](const auto& entry) { return entry->isActive(); });
    }

    void dispatch(Args... args) {
        const Dispatch underWay(*this);
        for (std::size_t index = 0, count = entries_.size(); index < count; ++index)
            if (Entry& entry = *entries_[index]; entry.isRunning())
                entry.listener(args...);
    }

private:
    struct Entry : Task {
        Entry(Task task, Listener call) : Task(std::move(task)), listener(std::move(call)) {}
        Listener listener;
    };

    /// Keeps the entries in their places while it lives, and ends even if a listener throws.
    struct Dispatch {
        explicit Dispatch(Listeners& of) : listeners(of) { ++listeners.depth_; }
        ~Dispatch() {
            --listeners.depth_;
            listeners.dropFinished();
        }
        Listeners& listeners;
    };

    void dropFinished() {
        if (depth_ == 0)
            std::erase_if(entries_, [](const auto& entry) { return !entry->isActive(); });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    int depth_ = 0; ///< Dispatches under way.
};

} // namespace qdl
