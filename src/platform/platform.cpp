/*
 * Runs the app one frame at a time and passes system events on. One suspended flag stops the
 * frames and also feeds the condition handed to the input.
 */
#include "platform/platform.hpp"

#include "platform/audio/mixer.hpp"

namespace qdl {

Platform::Platform(const Backends& backends, const Screen& screen, std::filesystem::path dataFolder, std::uint64_t seed)
    : console(backends.console), assets(backends.assets), screen(screen), random(seed), cosmetic(~seed),
      stage(screen, backends.graphics, assets), scenes(stage, plain, console),
      input(stage, [this] { return isSuspended_ || scenes.isChanging(); }), audio(backends.mixer, assets),
      physics(backends.console), device(backends.host, stage, plain, saves, std::move(dataFolder)), http(backends.http),
      mixer_(backends.mixer) {}

void Platform::step() {
    if (isSuspended_)
        return;
    stage.advance();
    audio.advance();
    http.advance();
    managed.advance();
    physics.advance();
    plain.advance();
    // Frame listeners run after the timers, and the scene change comes after both, so a scene
    // asked for by either is made in this same frame.
    enterFrame.dispatch();
    scenes.update();
    stage.freeRemoved();
}

void Platform::send(SystemEvent event) {
    if (event == SystemEvent::applicationSuspend || event == SystemEvent::applicationResume) {
        const bool suspends = event == SystemEvent::applicationSuspend;
        if (suspends == isSuspended_)
            return;
        // On a suspend this runs before the flag is set, while the input's condition does not yet
        // see the app as suspended.
        input.cancelTouches();
        isSuspended_ = suspends;
        mixer_.setPaused(suspends);
    }
    systemListeners.dispatch(event);
}

} // namespace qdl
