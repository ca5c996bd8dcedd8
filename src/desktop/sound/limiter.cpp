/*
 * Scales each stereo frame by a gain that falls at once when a peak would pass the ceiling and
 * creeps back toward 1 afterwards.
 */
#include "desktop/sound/limiter.hpp"

#include <algorithm>
#include <cmath>

namespace qdl {
namespace {

constexpr float releaseSeconds = 0.2F; ///< In which 63 % of what was taken comes back.

} // namespace

Limiter::Limiter(int samplesPerSecond) : release_(1 - std::exp(-1 / (releaseSeconds * samplesPerSecond))) {}

void Limiter::apply(std::span<float> samples) {
    for (std::size_t frame = 0; frame + 1 < samples.size(); frame += channels) {
        float& left = samples[frame];
        float& right = samples[frame + 1];
        const float peak = std::max(std::abs(left), std::abs(right));
        // A peak of 1.88 caps the gain at 0.94 / 1.88 = 0.5 in that same frame.
        gain_ = std::min(gain_ + ((1 - gain_) * release_), peak > ceiling ? ceiling / peak : 1.0F);
        left *= gain_;
        right *= gain_;
    }
}

} // namespace qdl
