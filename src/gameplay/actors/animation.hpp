#pragma once

#include <string_view>

namespace qdl {

class Actor;

enum class Animate {
    change,   ///< Starts it if another is showing, or if it has come to rest and the actor is not stopped.
    resume,   ///< Also starts it whenever the sprite is not playing.
    force,    ///< Always starts it from its first frame.
    setframe, ///< Holds it on its first frame.
};

/// Shows `sequence`. The sheets draw everyone facing right, so one whose third letter is "l" is mirrored.
void objAnimate(Actor& actor, std::string_view sequence, Animate how = Animate::change);

} // namespace qdl
