#pragma once

#include "platform/audio/audio.hpp"
#include "platform/base/assets.hpp"
#include "platform/base/console.hpp"
#include "platform/base/random.hpp"
#include "platform/device/device.hpp"
#include "platform/display/stage.hpp"
#include "platform/input/input.hpp"
#include "platform/network/http.hpp"
#include "platform/physics/physics.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "platform/storage/save_watch.hpp"
#include "platform/time/timeline.hpp"

namespace qdl {

enum class SystemEvent { applicationStart, applicationSuspend, applicationResume, applicationExit };

/// What a platform stands on. All of it outlives the platform.
struct Backends {
    const Console& console;
    Assets& assets;
    Graphics& graphics;
    Mixer& mixer;
    Host& host;
    HttpTransport* http = nullptr; ///< Without one every request fails.
};

/// All that a phone and a 2D engine would give to one running app.
class Platform {
public:
    Platform(const Backends& backends, const Screen& screen, std::filesystem::path dataFolder, std::uint64_t seed);

    const Console& console;
    Assets& assets;
    const Screen screen;

    Random random;   ///< For the rules.
    Random cosmetic; ///< For particles and sound variants, so that they cannot shift a replay.

    Stage stage;
    Timeline managed; ///< Held by the game's pause: all that a play scene and its mode start.
    Timeline plain;   ///< Never held.
    SceneManager scenes;
    Input input;
    Audio audio;
    Physics physics;          ///< Steps after the managed timers, and is held by the game's pause where it asks.
    SaveWatch saves{console}; ///< Of the files in the device's data folder.
    Device device;
    Http http;

    Listeners<> enterFrame;
    Listeners<SystemEvent> systemListeners;

    /// Runs one frame, short of drawing. Does nothing while the app is suspended.
    void step();
    /// Repeated suspends or resumes are dropped.
    void send(SystemEvent event);

    bool isSuspended() const { return isSuspended_; }
    long frame() const { return stage.frame(); }
    /// The time that the app has been running for.
    Millis now() const { return frameTime * static_cast<double>(frame()); }

private:
    Mixer& mixer_;
    bool isSuspended_ = false;
};

} // namespace qdl
