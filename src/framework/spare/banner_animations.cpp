#include "framework/spare/banner_animations.hpp"

#include <string>

namespace qdl {

std::vector<Sequence> ads_sqndata() {
    constexpr int firstFrame = 193;
    constexpr int side = 8; // They fill eight runs of eight frames; the ninth runs down the sheet's last column.
    constexpr Millis pass = 16s;
    std::vector<Sequence> sequences;
    sequences.reserve(side + 1);
    for (int run = 0; run < side; ++run)
        sequences.push_back({"gif" + std::to_string(run + 1), frameRun(firstFrame + side * run, side), pass});
    sequences.push_back({"gif9", {16, 32, 48, 64, 80, 96, 112, 128}, pass});
    return sequences;
}

} // namespace qdl
