#pragma once

#include <vector>

namespace qdl {

class Random;

/// The running sums of `count` draws from `lowest` to `highest`.
std::vector<int> randomAccTable(Random& random, int count, int lowest, int highest);
/// The same from 1 to `highest`.
std::vector<int> randomAccTable(Random& random, int count, int highest);

} // namespace qdl
