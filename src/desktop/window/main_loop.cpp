/*
 * Plays the platform in real time: each turn waits for a frame to fall due, passes on the waiting
 * SDL events, steps the due frames and draws the stage into a list. The renderer is called only
 * when that list differs from the one on show or the window needs repainting. The picture from
 * startPlatform is what run presents before its first turn.
 */
#include "desktop/window/main_loop.hpp"

#include "desktop/graphics/renderer.hpp"
#include "platform/platform.hpp"

#include <thread>

namespace qdl {
namespace {

constexpr int suspendedNapMillis = 250; ///< A signal does not always end the wait for an event.

Millis now() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

} // namespace

DrawList startPlatform(Platform& platform) {
    platform.send(SystemEvent::applicationStart);
    platform.step();
    DrawList picture;
    platform.stage.draw(picture);
    return picture;
}

MainLoop::MainLoop(Platform& platform, const Window& window, DrawList firstPicture)
    : platform_(platform), controls_(window, platform.screen, platform.input), pacer_(now()),
      next_(std::move(firstPicture)) {}

void MainLoop::run(Renderer& renderer, const std::function<void(const DrawList& shown)>& afterFirstPicture) {
    // needsRepaint_ starts true, so this presents even an empty picture, and shown_ then holds it
    // for the callback.
    presentIfChanged(renderer);
    afterFirstPicture(shown_);
    pacer_ = FramePacer(now()); // The time that the renderer took to start is not played.
    for (; !isOver_; presentIfChanged(renderer))
        advance();
    platform_.send(SystemEvent::applicationExit);
}

void MainLoop::advance() {
    waitForFrame();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
        handle(event);
    // With a frame due at 0 ms, a turn at 40 ms steps three times, for 0, 16.7 and 33.3 ms, but
    // draws once.
    for (int count = pacer_.takeDueFrames(now()); count > 0; --count)
        platform_.step();
    controls_.followTextField();
    platform_.stage.draw(next_);
}

void MainLoop::waitForFrame() {
    if (platform_.isSuspended()) {
        // The null pointer leaves the event in the queue for advance to poll. Restarting the pacer
        // keeps the time spent waiting from being caught up in extra steps.
        SDL_WaitEventTimeout(nullptr, suspendedNapMillis);
        pacer_ = FramePacer(now());
    } else {
        std::this_thread::sleep_for(pacer_.nextDue() - now());
    }
}

void MainLoop::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT)
        isOver_ = true;
    else if (event.type == SDL_WINDOWEVENT)
        onWindowEvent(event.window);
    else
        controls_.handle(event);
}

void MainLoop::onWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: platform_.send(SystemEvent::applicationSuspend); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: platform_.send(SystemEvent::applicationResume); break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: needsRepaint_ = true; break;
    default: break;
    }
}

void MainLoop::presentIfChanged(Renderer& renderer) {
    if (!needsRepaint_ && next_ == shown_)
        return;
    std::swap(shown_, next_);
    renderer.present(shown_);
    needsRepaint_ = false;
}

} // namespace qdl
