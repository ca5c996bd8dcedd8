/*
 * Maps linear progress to eased progress, one closed formula per curve and no state. Between the
 * ends inBack dips below 0 and outElastic passes 1, so callers must cope with shares outside that
 * range.
 */
#include "platform/time/easing.hpp"

#include <cmath>
#include <numbers>

namespace qdl {

double ease(Easing easing, double progress) {
    // The ends are returned outright because some formulas miss them: inOutExpo would give about
    // 0.0005 at 0.
    if (progress <= 0 || progress >= 1)
        return progress <= 0 ? 0 : 1;

    constexpr double overshoot = 1.70158; // Backs up by a tenth of the way.
    constexpr double period = 0.3;
    const double t = progress;
    switch (easing) {
    case Easing::linear: break;
    case Easing::inQuad: return t * t;
    case Easing::outQuad: return t * (2 - t);
    case Easing::inBack: return t * t * ((overshoot + 1) * t - overshoot);
    case Easing::inOutExpo: return t < 0.5 ? std::exp2(20 * t - 10) / 2 : 1 - std::exp2(10 - 20 * t) / 2;
    case Easing::outElastic: return 1 - std::exp2(-10 * t) * std::cos(2 * std::numbers::pi * t / period);
    }
    return t;
}

} // namespace qdl
