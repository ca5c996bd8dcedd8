#pragma once

#include "platform/scenes/scene.hpp"

namespace qdl {

class Services;
struct Context;

/// What the menus, the game-over screens and the leaderboards of the families share: the save when they end.
class FamilyScreen : public Scene {
public:
    /// Saves the box.
    void destroy() override;

protected:
    FamilyScreen(const SceneEntry& entry, const Context& context, Services& services)
        : Scene(entry), context_(context), services_(services) {}

    /// Called once a frame, keeps our own sound off while a video plays.
    void muteForVideos() const;

    const Context& context_;
    Services& services_;
};

} // namespace qdl
