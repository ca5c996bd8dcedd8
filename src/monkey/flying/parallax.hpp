#pragma once

#include "platform/display/group.hpp"

#include <memory>

namespace qdl {

struct Context;

/// What the background's motion reads every frame.
struct Drift {
    double gameSpeed = 1; ///< points a frame, for a layer of speed 1
    bool paused = false;  ///< stands still; so it does while `GM.pausing` is set
};

struct Parallax {
    Handle<Group> middle; ///< between the layers behind and those in front, for the game's own objects
    std::shared_ptr<Drift> drift;
};

/// `newKYBG`: world `world`'s base picture and strips in `parent`, each strip two copies that take turns, moving
/// left by the drift's speed times their own.
Parallax newKYBG(const Context& context, const Handle<Group>& parent, int world, double gameSpeed);

} // namespace qdl
