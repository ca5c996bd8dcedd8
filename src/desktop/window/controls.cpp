/*
 * Turns SDL events into calls on `Input`: touches, wheel turns, key gestures, shortcuts and typed
 * text. Pointer positions pass through `toContent` first. While a text field has the focus, key
 * presses go to it alone, and its characters come as separate text events. `followTextField`
 * brings SDL's text input in step with that focus, so it has to be called when the focus may have
 * changed. `isComposing_` tells whether an input method is still at work on a text.
 */
#include "desktop/window/controls.hpp"

#include "desktop/window/key_uses.hpp"
#include "desktop/window/window.hpp"
#include "platform/display/screen.hpp"
#include "platform/input/input.hpp"
#include "platform/widgets/text_field.hpp"

namespace qdl {
namespace {

constexpr double keyStroke = Input::keyStrokeLength;
constexpr double wheelNotch = 40; ///< Points.

/// By the key's place and not its letter, so that WASD is a cross on every layout.
std::optional<Vec2> strokeOf(SDL_Scancode key) {
    switch (key) {
    case SDL_SCANCODE_UP:
    case SDL_SCANCODE_W: return Vec2{0, -keyStroke};
    case SDL_SCANCODE_DOWN:
    case SDL_SCANCODE_S: return Vec2{0, keyStroke};
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_A: return Vec2{-keyStroke, 0};
    case SDL_SCANCODE_RIGHT:
    case SDL_SCANCODE_D: return Vec2{keyStroke, 0};
    // A stroke of no length is a tap.
    case SDL_SCANCODE_SPACE: return Vec2{};
    default: return std::nullopt;
    }
}

std::optional<std::string_view> arrowOf(SDL_Scancode key) {
    switch (key) {
    case SDL_SCANCODE_UP: return "up";
    case SDL_SCANCODE_DOWN: return "down";
    case SDL_SCANCODE_LEFT: return "left";
    case SDL_SCANCODE_RIGHT: return "right";
    default: return std::nullopt;
    }
}

/// Space taps the play field, unless a dialog lies over it.
std::optional<Shortcut> shortcutOf(SDL_Keycode key, bool isDialogUp) {
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Shortcut::back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Shortcut::confirm;
    case SDLK_SPACE: return isDialogUp ? std::optional(Shortcut::confirm) : std::nullopt;
    default: return std::nullopt;
    }
}

constexpr std::array keyList{
    KeyUse{"Arrows, WASD", "steer, as a swipe does"},
    KeyUse{"Space", "tap the field; under a dialog, press its main button"},
    KeyUse{"Enter", "press the main button of a dialog"},
    KeyUse{"Escape", "pause a game, close the top dialog, go back from a menu"},
};

} // namespace

std::span<const KeyUse> keyUses() {
    return keyList;
}

Controls::Controls(const Window& window, const Screen& screen, Input& input)
    : window_(window), screen_(screen), input_(input) {
    // SDL can start with text input on, while no field has the focus yet.
    SDL_StopTextInput();
}

void Controls::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return onMouseButton(event.button);
    case SDL_MOUSEMOTION: return onMouseMotion(event.motion);
    case SDL_MOUSEWHEEL: return onWheel(event.wheel);
    case SDL_FINGERDOWN: return onFinger(TouchPhase::began, event.tfinger);
    case SDL_FINGERMOTION: return onFinger(TouchPhase::moved, event.tfinger);
    case SDL_FINGERUP: return onFinger(TouchPhase::ended, event.tfinger);
    case SDL_KEYDOWN: return onKey(event.key);
    case SDL_KEYUP: return onKeyUp(event.key);
    case SDL_TEXTEDITING: return compose(event.edit.text);
    // This event hands over its text. The temporary frees it once `compose` has returned.
    case SDL_TEXTEDITING_EXT: return compose(Owned<char, SDL_free>(event.editExt.text).get());
    case SDL_TEXTINPUT:
        isComposing_ = false;
        if (const auto field = input_.focusedField())
            field->type(event.text.text);
        return;
    default: return;
    }
}

void Controls::followTextField() {
    const auto field = input_.focusedField();
    // Acts only when the focus and SDL disagree, so calling it again changes nothing.
    if (static_cast<bool>(field) == (SDL_IsTextInputActive() == SDL_TRUE))
        return;
    isComposing_ = false;
    if (!field)
        return SDL_StopTextInput();
    // SDL is told the place before the input starts, so that an input method can open beside the
    // field.
    const Rect box = toWindow()(field->contentBounds());
    const SDL_Rect place{static_cast<int>(box.left), static_cast<int>(box.top), static_cast<int>(box.width()),
                         static_cast<int>(box.height())};
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
}

void Controls::onMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button == SDL_BUTTON_LEFT)
        input_.touch(event.state == SDL_PRESSED ? TouchPhase::began : TouchPhase::ended, toContent(event.x, event.y));
}

void Controls::onMouseMotion(const SDL_MouseMotionEvent& event) {
    // Movement without the left button is no touch.
    if ((event.state & SDL_BUTTON_LMASK) != 0)
        input_.touch(TouchPhase::moved, toContent(event.x, event.y));
}

void Controls::onWheel(const SDL_MouseWheelEvent& event) {
    // Both directions end in one number: a notch away from the user has a `preciseY` of 1 and
    // gives -40, one toward the user gives 40.
    input_.wheel(toContent(event.mouseX, event.mouseY), (event.preciseX - event.preciseY) * wheelNotch);
}

void Controls::onFinger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return; // A touch pad moves the mouse.
    // Fingers are given as shares of the window: 0.5 in a window 800 wide is 400.
    const Vec2 size = window_.size();
    const int id = static_cast<int>(event.fingerId + 1); // The mouse is 0.
    input_.touch(phase, toContent(event.x * size.x, event.y * size.y), id);
}

void Controls::onKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    // Comes before the check for repeats, so that a held Backspace goes on deleting.
    if (input_.focusedField())
        return onEditingKey(key);
    if (event.repeat != 0)
        return;
    // Hold listeners take the arrows first, and the key then does nothing else.
    if (const auto arrow = arrowOf(event.keysym.scancode); arrow && !input_.arrowHoldListeners.empty())
        return input_.arrowHoldListeners.dispatch(*arrow, true);
    // These listeners hear of the key when it is released, in `onKeyUp`; the press is swallowed so
    // that it does not steer too. WASD still does.
    if (arrowOf(event.keysym.scancode) && !input_.arrowListeners.empty())
        return;
    // The shortcut wins, so Space confirms under a dialog; elsewhere it has none and falls through
    // to the tap.
    if (const auto shortcut = shortcutOf(key, input_.isUnderModalLayer()))
        input_.press(*shortcut);
    else if (const auto stroke = strokeOf(event.keysym.scancode))
        input_.keyGesture(*stroke);
    // Printable ASCII goes to the listeners as well, so W both steers and arrives as 'w'.
    if (key >= ' ' && key <= '~')
        input_.keyListeners.dispatch(static_cast<char>(key));
}

void Controls::onKeyUp(const SDL_KeyboardEvent& event) {
    // The focus is not checked here, so a hold listener can get `false` without an earlier `true`.
    if (const auto arrow = arrowOf(event.keysym.scancode)) {
        input_.arrowListeners.dispatch(*arrow);
        input_.arrowHoldListeners.dispatch(*arrow, false);
    }
}

void Controls::onEditingKey(SDL_Keycode key) {
    if (isComposing_)
        return; // The key is the input method's.
    // Not null, as `onKey` has just checked it.
    const auto field = input_.focusedField();
    if (key == SDLK_BACKSPACE)
        field->backspace();
    else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
        field->submit();
    else if (key == SDLK_ESCAPE)
        field->releaseKeyboard();
}

void Controls::compose(const char* text) {
    // An empty text means that the composition is over.
    isComposing_ = *text != '\0';
    if (const auto field = input_.focusedField())
        field->compose(text);
}

// Worked out anew each time, so a resized window needs no notice.
Transform Controls::toWindow() const {
    return screen_.toWindow(window_.size());
}

} // namespace qdl
