/*
 * Fills level lists with numbers that advance by a fixed step and wrap round.
 */
#include "gameplay/map/level_lists.hpp"

#include "platform/base/geometry.hpp"

#include <algorithm>

namespace qdl {
namespace {

// Counts from 0 for the modulo and from 1 outside: start 3, step 2 and wrap 5 give 3, 5, 2, 4, 1.
int numberAfter(int steps, Stride stride, int wrap) {
    return modulo(stride.start - 1 + stride.step * steps, wrap) + 1;
}

} // namespace

std::vector<int> setMapBase(int count, int wrap, Stride stride) {
    std::vector<int> bases(count);
    for (int index = 0; index < count; ++index)
        bases[index] = numberAfter(index, stride, wrap);
    return bases;
}

std::vector<Quarters> genMapCombo(int count, int wrap, const std::array<Stride, 4>& strides, int offset) {
    std::vector<Quarters> levels(count);
    for (int index = 0; index < count; ++index)
        std::ranges::transform(strides, levels[index].begin(), [=](Stride stride) {
            // Both count from 1, hence the -1: start 2 with offset 11 begins at 12, before
            // wrapping.
            return numberAfter(index, {stride.start + offset - 1, stride.step}, wrap);
        });
    return levels;
}

} // namespace qdl
