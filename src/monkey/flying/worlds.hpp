#pragma once

#include <array>
#include <optional>

namespace qdl {

/// One strip of a world's background, repeated sideways.
struct WorldLayer {
    bool isTall = true; ///< cut from the 128-point rows of the world's strips, else from the 64-point ones
    int cell = 1;
    double height = 0;        ///< its centre stands this many rows of 32 points above the content's bottom
    double speed = 0;         ///< points a frame at a game speed of 1
    bool inFront = false;     ///< of the play layer
    bool topAnchored = false; ///< its centre 16 points below the visible top instead
};

/// How a world is drawn, and where its ground lies.
struct WorldLook {
    WorldLayer ground;                             ///< always in front of the play layer
    WorldLayer near;                               ///< behind it
    WorldLayer far;                                ///< behind it
    std::array<std::optional<WorldLayer>, 3> more; ///< in front or behind, as each says; the first always exists
    double groundHeight = 64;                      ///< points
};

inline constexpr int worldCount = 12;

/// World `world`, 1 to 12; any other gives world 1.
const WorldLook& worldLook(int world);

} // namespace qdl
