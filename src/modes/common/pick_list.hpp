#pragma once

#include "platform/base/random.hpp"

#include <initializer_list>
#include <span>
#include <vector>

namespace qdl {

/// The index of one of `weights`, each as likely as it is large.
int drawWeighted(std::span<const int> weights, Random& random);

/// A weighted draw among consecutive whole numbers: `PickList{10, 4, 1}` gives 1, 2 or 3, and 1 ten times as often
/// as 3.
class PickList {
public:
    PickList(std::initializer_list<int> weights) : weights_(weights) {}

    /// The first weight is that of `first`.
    static PickList from(int first, std::initializer_list<int> weights);
    static PickList always(int value) { return from(value, {1}); }

    int draw(Random& random) const { return first_ + drawWeighted(weights_, random); }

private:
    int first_ = 1;
    std::vector<int> weights_;
};

/// One element of a list that is not empty, to be changed.
template <class Element>
Element& anyOf(std::vector<Element>& list, Random& random) {
    return list[random.upTo(static_cast<int>(list.size())) - 1];
}

} // namespace qdl
