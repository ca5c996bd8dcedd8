/*
 * Draws a number by weight from a list, or from a span between two bounds.
 */
#include "modes/arcade/pick_list.hpp"

#include <numeric>

namespace qdl {

PickList PickList::from(int first, std::initializer_list<int> weights) {
    PickList list(weights);
    list.first_ = first;
    return list;
}

int PickList::draw(Random& random) const {
    int ticket = random.upTo(std::accumulate(weights_.begin(), weights_.end(), 0));
    int value = first_;
    for (const int weight : weights_) {
        ticket -= weight;
        // With weights 1, 1, 3 and first_ at 1, ticket 4 falls to 3, 2 and then -1, which gives
        // value 3.
        if (ticket <= 0)
            break;
        ++value;
    }
    return value;
}

int Span::draw(Random& random) const {
    return random.whole(least, most);
}

} // namespace qdl
