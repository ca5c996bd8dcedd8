#pragma once

#include <array>
#include <vector>

namespace qdl {

/// Numbers that go round from 1 to a greatest one.
struct Stride {
    int start = 1;
    int step = 1;
};

/// The base map, from 1 to `wrap`, of each of `count` levels. In these lists level 1 is element 0.
std::vector<int> setMapBase(int count, int wrap, Stride stride);

using Quarters = std::array<int, 4>;

/// The four areas, from 1 to `wrap`, of each of `count` levels. `offset` is the area that the starts count from.
std::vector<Quarters> genMapCombo(int count, int wrap, const std::array<Stride, 4>& strides, int offset = 1);

} // namespace qdl
