#pragma once

#include <vector>

namespace qdl {

/// The theme of each of `count` levels, level 1 being element 0.
std::vector<int> setMapTheme(int count, int levelsPerTheme);

} // namespace qdl
