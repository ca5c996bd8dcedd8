#pragma once

#include <cstddef>
#include <deque>
#include <iterator>
#include <vector>

namespace qdl::drive {

/// The latest entries of a list that only a reader empties. A driven app that is never asked for its state, such as a
/// long benchmark, would otherwise grow with every entry.
template <class Entry>
class Recent {
public:
    static constexpr std::size_t capacity = 1000;

    void add(Entry entry) {
        if (entries_.size() == capacity)
            entries_.pop_front();
        entries_.push_back(std::move(entry));
    }

    /// Oldest first; the list starts afresh.
    std::vector<Entry> take() {
        std::vector<Entry> taken(std::make_move_iterator(entries_.begin()), std::make_move_iterator(entries_.end()));
        entries_.clear();
        return taken;
    }

private:
    std::deque<Entry> entries_;
};

} // namespace qdl::drive
