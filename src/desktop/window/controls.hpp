#pragma once

#include "desktop/sdl.hpp"
#include "platform/input/touch.hpp"

namespace qdl {

class Input;
class Window;
struct Screen;

/// Turns what mouse, touch screen and keyboard do into the platform's input.
class Controls {
public:
    Controls(const Window& window, const Screen& screen, Input& input);

    void handle(const SDL_Event& event);
    /// Runs the input method while a text field has the keyboard, and only then: it would swallow the game's keys.
    void followTextField();

private:
    void onMouseButton(const SDL_MouseButtonEvent& event);
    void onMouseMotion(const SDL_MouseMotionEvent& event);
    void onWheel(const SDL_MouseWheelEvent& event);
    void onFinger(TouchPhase phase, const SDL_TouchFingerEvent& event);
    void onKey(const SDL_KeyboardEvent& event);
    void onKeyUp(const SDL_KeyboardEvent& event);
    void onEditingKey(SDL_Keycode key);
    void compose(const char* text);

    /// From content points to the units of mouse events.
    Transform toWindow() const;
    Vec2 toContent(double x, double y) const { return toWindow().inverse({x, y}); }

    const Window& window_;
    const Screen& screen_;
    Input& input_;
    bool isComposing_ = false;
};

} // namespace qdl
