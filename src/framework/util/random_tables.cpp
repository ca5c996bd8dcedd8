/*
 * Draws different random numbers by taking each drawn value out of a private list of candidates;
 * the range versions build that list first.
 */
#include "framework/util/random_tables.hpp"

#include "platform/base/random.hpp"

#include <algorithm>

namespace qdl {

std::vector<int> randomTable(Random& random, int count, int lowest, int highest) {
    std::vector<int> range;
    // If `lowest` is above `highest`, the list stays empty and so does the result.
    for (int number = lowest; number <= highest; ++number)
        range.push_back(number);
    return randomTablefromTable(random, count, std::move(range));
}

std::vector<int> randomTable(Random& random, int count, int highest) {
    return randomTable(random, count, 1, highest);
}

std::vector<int> randomTablefromTable(Random& random, int count, std::vector<int> list) {
    std::vector<int> drawn;
    while (std::ssize(drawn) < count && !list.empty()) {
        drawn.push_back(random.pick(list));
        // Removes all equal entries, so {5, 5, 7} yields two numbers at most.
        std::erase(list, drawn.back());
    }
    return drawn;
}

} // namespace qdl
