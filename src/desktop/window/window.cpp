#include "desktop/window/window.hpp"

#include "desktop/graphics/bitmap.hpp"
#include "platform/base/error.hpp"

namespace qdl {
namespace {

Subsystem startVideo(const WindowOptions& options) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"); // Or the software renderer would try OpenGL again.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (options.isOffscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    return {SDL_INIT_VIDEO, "there is no display"};
}

/// Where it finds no display, SDL falls back on a driver that shows nothing.
void requireDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const bool wasAskedFor = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (!wasAskedFor && (driver == "offscreen" || driver == "dummy" || driver == "evdev"))
        throw Error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY leads to one");
}

SDL_Window* openWindow(const WindowOptions& options) {
    requireDisplay();
    SDL_Rect bounds{0, 0, static_cast<int>(options.size.x), static_cast<int>(options.size.y)};
    // Shown once it has a picture. The renderer brings OpenGL, whose driver takes long to load: the game starts
    // meanwhile, since it needs no more than the window's size.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (options.isFullscreen) {
        // The geometry is fixed at start, which can be before the window manager has grown the window.
        SDL_GetDisplayBounds(0, &bounds);
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    return made(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, bounds.w,
                                 bounds.h, flags),
                "cannot open a window");
}

Vec2 measured(void (*measure)(SDL_Window*, int*, int*), SDL_Window* window) {
    SDL_Point size{};
    measure(window, &size.x, &size.y);
    return {static_cast<double>(size.x), static_cast<double>(size.y)};
}

} // namespace

Window::Window(const WindowOptions& options) : video_(startVideo(options)), window_(openWindow(options)) {}

Vec2 Window::size() const {
    return measured(SDL_GetWindowSize, handle());
}

Vec2 Window::pixelSize() const {
    return measured(SDL_GetWindowSizeInPixels, handle());
}

void Window::show() {
    SDL_ShowWindow(handle());
}

void Window::setIcon(const std::filesystem::path& file) {
    SDL_SetWindowIcon(handle(), Bitmap::load(file).surface());
}

} // namespace qdl
