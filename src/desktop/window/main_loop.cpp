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

MainLoop::MainLoop(Platform& platform, const Window& window, Renderer& renderer)
    : platform_(platform), renderer_(renderer), controls_(window, platform.screen, platform.input), pacer_(now()) {}

void MainLoop::run() {
    platform_.send(SystemEvent::applicationStart);
    while (!isOver_) {
        waitForFrame();
        for (SDL_Event event; SDL_PollEvent(&event) != 0;)
            handle(event);
        for (int count = pacer_.takeDueFrames(now()); count > 0; --count)
            platform_.step();
        controls_.followTextField();
        presentIfChanged();
    }
    platform_.send(SystemEvent::applicationExit);
}

void MainLoop::waitForFrame() {
    if (platform_.isSuspended()) {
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

void MainLoop::presentIfChanged() {
    platform_.stage.draw(next_);
    if (!needsRepaint_ && next_ == shown_)
        return;
    std::swap(shown_, next_);
    renderer_.present(shown_);
    needsRepaint_ = false;
}

} // namespace qdl
