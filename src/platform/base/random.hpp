#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace qdl {

/// A stream of chance that is the same on every machine.
///
/// C++ leaves open the order in which arguments and operands are worked out, so draw in separate statements or
/// inside braces.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// Starts the stream afresh, unless it is pinned.
    void reseed(std::uint64_t seed);
    /// Makes `reseed` do nothing, so that a run can be replayed.
    void pin() { isPinned_ = true; }

    /// From 0 up to, but not including, 1.
    double real();
    double real(double low, double high) { return low + (high - low) * real(); }
    /// From `low` to `high`, both included; `low` when the range is empty.
    int whole(int low, int high);
    /// From 1 to `count`.
    int upTo(int count) { return whole(1, count); }
    bool chance(double probability) { return real() < probability; }
    /// With odds of 0, never.
    bool oneIn(int odds) { return odds > 0 && upTo(odds) == 1; }

    /// One element of a list that is not empty.
    template <class List>
    auto pick(const List& list) {
        return *std::next(std::begin(list), whole(0, static_cast<int>(std::size(list)) - 1));
    }

    template <class List>
    void shuffle(List& list) {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last)
            std::swap(list[last], list[whole(0, last)]);
    }

private:
    std::uint64_t next();

    std::uint64_t state_;
    bool isPinned_ = false;
};

} // namespace qdl
