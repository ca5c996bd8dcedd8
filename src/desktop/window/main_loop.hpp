#pragma once

#include "desktop/window/controls.hpp"
#include "desktop/window/frame_pacer.hpp"
#include "platform/display/draw_list.hpp"

#include <functional>

namespace qdl {

class Platform;
class Renderer;

/// Sends the start event and runs the first frame. Returns its picture. It touches no window, so it may run on a thread
/// while the window's renderer is being made.
DrawList startPlatform(Platform& platform);

/// Runs a platform in a window, in real time, from the frame after the first.
class MainLoop {
public:
    MainLoop(Platform& platform, const Window& window, DrawList firstPicture);

    /// Shows the first picture, then does `afterFirstPicture` with it and goes on to the exit event, which comes of
    /// closing the window, SIGINT or SIGTERM.
    void run(Renderer& renderer, const std::function<void(const DrawList& shown)>& afterFirstPicture);

private:
    /// Runs the frames that are due and lists what they leave to be drawn.
    void advance();
    void waitForFrame();
    void handle(const SDL_Event& event);
    void onWindowEvent(const SDL_WindowEvent& event);
    void presentIfChanged(Renderer& renderer);

    Platform& platform_;
    Controls controls_;
    FramePacer pacer_;
    DrawList shown_;
    DrawList next_;
    bool needsRepaint_ = true; ///< The window has lost its picture.
    bool isOver_ = false;
};

} // namespace qdl
