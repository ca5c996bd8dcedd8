#pragma once

#include "desktop/window/controls.hpp"
#include "desktop/window/frame_pacer.hpp"
#include "platform/display/draw_list.hpp"

namespace qdl {

class Platform;
class Renderer;

/// Runs a platform in a window, in real time.
class MainLoop {
public:
    MainLoop(Platform& platform, const Window& window, Renderer& renderer);

    /// From the start event to the exit event, which comes of closing the window, SIGINT or SIGTERM.
    void run();

private:
    void waitForFrame();
    void handle(const SDL_Event& event);
    void onWindowEvent(const SDL_WindowEvent& event);
    void presentIfChanged();

    Platform& platform_;
    Renderer& renderer_;
    Controls controls_;
    FramePacer pacer_;
    DrawList shown_;
    DrawList next_;
    bool needsRepaint_ = true; ///< The window has lost its picture.
    bool isOver_ = false;
};

} // namespace qdl
