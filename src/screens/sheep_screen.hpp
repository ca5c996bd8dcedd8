#pragma once

#include "core/gm/run_state.hpp"
#include "platform/scenes/scene.hpp"
#include "platform/time/millis.hpp"

namespace qdl {

class Services;
struct Context;

/// Leaves the current screen with a cross-fade. From this call on no touch is delivered, so no button acts twice.
void crossFadeTo(const Context& context, const std::string& scene, Millis time = 250ms);

/// What the menu, the game-over screen and the leaderboard share.
class SheepScreen : public Scene {
public:
    /// Saves the box.
    void destroy() override;

protected:
    SheepScreen(const SceneEntry& entry, const Context& context, Services& services)
        : Scene(entry), context_(context), services_(services) {}

    /// Makes this the current scene of `GM`, and ends the one before.
    void enter(SceneKind kind) const;
    /// Called once a frame, keeps our own sound off while a video plays.
    void muteForVideos() const;

    const Context& context_;
    Services& services_;
};

} // namespace qdl
