#pragma once

#include <vector>

namespace qdl {

class Random;

/// `count` different numbers from `lowest` to `highest`; all of them if the range holds fewer.
std::vector<int> randomTable(Random& random, int count, int lowest, int highest);
/// The same from 1 to `highest`.
std::vector<int> randomTable(Random& random, int count, int highest);

/// `count` different values of `list`; all of them if it holds fewer.
std::vector<int> randomTablefromTable(Random& random, int count, std::vector<int> list);

} // namespace qdl
