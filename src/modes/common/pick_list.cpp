/*
 * Turns weights into a draw by walking a random ticket through them.
 */
#include "modes/common/pick_list.hpp"

#include <numeric>

namespace qdl {

int drawWeighted(std::span<const int> weights, Random& random) {
    // With weights 10, 4 and 1, a ticket of 12 drops to 2, then to -2, which gives index 1. A
    // weight of 0 cannot win, as the ticket is still above 0 there.
    int ticket = random.upTo(std::accumulate(weights.begin(), weights.end(), 0));
    int index = 0;
    for (const int weight : weights) {
        ticket -= weight;
        if (ticket <= 0)
            break;
        ++index;
    }
    return index;
}

PickList PickList::from(int first, std::initializer_list<int> weights) {
    PickList list(weights);
    list.first_ = first;
    return list;
}

} // namespace qdl
