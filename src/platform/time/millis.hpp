#pragma once

#include <chrono>

namespace qdl {

using Millis = std::chrono::duration<double, std::milli>;
using namespace std::chrono_literals;

constexpr int framesPerSecond = 60;
constexpr Millis frameTime{1000.0 / framesPerSecond};

/// What a sum of frame times may fall short by, through rounding.
constexpr Millis reachTolerance{1e-4};

/// Whether `elapsed` has got to `due`, forgiving the rounding in a sum of frame times.
constexpr bool hasReached(Millis elapsed, Millis due) {
    return elapsed + reachTolerance >= due;
}

/// How much of `length` has passed, from 0 to exactly 1.
constexpr double progress(Millis elapsed, Millis length) {
    return hasReached(elapsed, length) ? 1.0 : elapsed / length;
}

} // namespace qdl
