#pragma once

namespace qdl {

class Play;

enum class CloudMotion {
    still,    ///< The rule may move them, with `fgfxDrift`.
    drifting, ///< Each crosses the map from top to bottom, again and again.
};

/// Scatters clouds of random shapes over the map.
void genClouds(Play& play, CloudMotion motion);

} // namespace qdl
