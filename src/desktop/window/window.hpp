#pragma once

#include "desktop/sdl.hpp"
#include "platform/base/geometry.hpp"

#include <filesystem>
#include <string>

namespace qdl {

struct WindowOptions {
    std::string title;
    Vec2 size; ///< In the desktop's units, each of which may be several pixels.
    bool isFullscreen = false;
    bool isOffscreen = false; ///< Nobody sees it, and it needs no display.
};

class Window {
public:
    /// Throws an Error when there is no display.
    explicit Window(const WindowOptions& options);

    SDL_Window* handle() const { return window_.get(); }
    /// In the units of mouse events.
    Vec2 size() const;
    Vec2 pixelSize() const;
    /// It opens hidden.
    void show();
    /// Throws an Error on a broken file.
    void setIcon(const std::filesystem::path& file);

private:
    Subsystem video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
};

} // namespace qdl
