/*
 * Builds lists of running sums from random draws.
 */
#include "framework/spare/random_sums.hpp"

#include "platform/base/random.hpp"

namespace qdl {

std::vector<int> randomAccTable(Random& random, int count, int lowest, int highest) {
    std::vector<int> sums;
    // Draws of 3, 1 and 5 give 3, 4, 9. A count of zero or less gives an empty list.
    for (int sum = 0; std::ssize(sums) < count;) {
        sum += random.whole(lowest, highest);
        sums.push_back(sum);
    }
    return sums;
}

std::vector<int> randomAccTable(Random& random, int count, int highest) {
    return randomAccTable(random, count, 1, highest);
}

} // namespace qdl
