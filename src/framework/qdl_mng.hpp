#pragma once

#include "platform/display/group.hpp"

#include <functional>
#include <string>

namespace qdl {

class SceneUi;
struct Context;

/// What the framework asks of the ad broker, which lies a layer above it. Until the app plugs one in, nothing happens.
struct AdHooks {
    std::function<void()> removeHouseBanner = [] {};
    /// One that is watched to its end sets `Ads_VideoCompleted`.
    std::function<void()> showRewardedVideo = [] {};
    std::function<void()> cacheFullscreenAd = [] {};
};

/// The same for the share panel.
struct ShareHooks {
    std::function<void(const Handle<Group>& parent, const std::string& text)> openPanel = [](auto&, auto&) {};
};

/// What the scene framework keeps from scene to scene. Its operations are free functions, by subject:
///
///   scene_ui/scene_ui.hpp   newUI, removeUI           game_flow.hpp   resumeGame, restartGame, goToMenu
///   dialogs/                messages, alerts, the rate request, the tutorial layer, the clear menu
///   rewards/rewards.hpp     the daily, video and bonus rewards
///   volume.hpp              initVolume, tglAudio      reminders.hpp   scheduleReminders
///
/// Each handle turns false when its scene ends.
struct QDLmng : Owner {
    AdHooks ads;
    ShareHooks share;

    Handle<SceneUi> sceneUi; ///< the latest one
    Handle<Group> grpMsg;    ///< where the menu wants messages to be shown
    Handle<Group> grprat;    ///< the rate dialog

    int lastMusicStep = 0;   ///< the last value of the music slider that made a sound
    int lastEffectsStep = 0; ///< the same for the effects slider
};

/// Where the framework's own messages go: `grpMsg`, or else the scene UI, or else the scene.
[[nodiscard]] Handle<Group> messageGroup(const Context& context);

/// The view of the current scene.
[[nodiscard]] Handle<Group> sceneView(const Context& context);

} // namespace qdl
