#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace qdl {

/// Objects that a scene makes once and reuses: `take` hands out the one put back last, and a pooled object's
/// `deactivate` puts it back with `putBack`. Nothing is made or freed while the game runs.
template <class Item>
class Pool {
public:
    void putBack(Item item) { spare_.push_back(std::move(item)); }

    /// None while every object is in use.
    std::optional<Item> take() {
        if (spare_.empty())
            return std::nullopt;
        Item item = std::move(spare_.back());
        spare_.pop_back();
        return item;
    }

    bool isEmpty() const { return spare_.empty(); }
    std::size_t spareCount() const { return spare_.size(); }

private:
    std::vector<Item> spare_;
};

} // namespace qdl
