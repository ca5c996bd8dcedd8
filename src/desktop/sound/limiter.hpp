#pragma once

#include <span>

namespace qdl {

/// Keeps the sum of all channels under full scale, so that many sounds at once never clip. Below its ceiling it
/// leaves the sound alone; above it, it turns the whole mix down at once and gives the gain back slowly.
class Limiter {
public:
    static constexpr float ceiling = 0.94F; ///< Of full scale, about -0.5 dB.
    static constexpr int channels = 2;      ///< Left and right, interleaved.

    explicit Limiter(int samplesPerSecond);

    /// Frames of floats, in place.
    void apply(std::span<float> samples);

private:
    float release_; ///< The part of what was taken that comes back in one frame.
    float gain_ = 1;
};

} // namespace qdl
