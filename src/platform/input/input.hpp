#pragma once

#include "platform/base/listeners.hpp"
#include "platform/display/node.hpp"

#include <map>
#include <string_view>

namespace qdl {

class TextField;

/// Routes what the player does to the objects on the stage.
class Input {
public:
    /// `isBlocked` says when nothing may be delivered.
    Input(Stage& stage, std::function<bool()> isBlocked);

    /// Get the touches that no object has consumed.
    Listeners<const Touch&> touchListeners;
    /// Get each character key that is pressed while no text field has the keyboard.
    Listeners<char> keyListeners;
    /// Get "up", "down", "left" or "right" when that arrow key is released. While there are any, it does not swipe.
    Listeners<std::string_view> arrowListeners;
    /// Get the same names with true as that arrow key goes down, and with false as it comes up. While there are any,
    /// arrows do not swipe.
    Listeners<std::string_view, bool> arrowHoldListeners;

    void touch(TouchPhase phase, Vec2 position, int id = 0);
    void cancelTouches();
    /// A whole touch from the centre by `stroke` (a tap when that is 0), made with a key. It goes to the app-wide
    /// listeners alone, and nowhere while a modal layer is up.
    void keyGesture(Vec2 stroke);
    /// Taps the middle of the frontmost shown button that `shortcut` presses, if a touch there would reach it.
    /// Returns whether there was one.
    bool press(Shortcut shortcut);
    /// Points of the swipe that an arrow key stands for.
    static constexpr double keyStrokeLength = 80;
    /// Scrolls the scroll view under `position` on by `distance` points.
    void wheel(Vec2 position, double distance);

    /// The objects that listen under `position`, front to back.
    std::vector<Handle<Node>> listenersAt(Vec2 position) const;
    /// Whether an object that listens covers the whole content area.
    bool isUnderModalLayer() const;
    bool isBlocked() const { return isBlocked_(); }
    /// The text field that has the keyboard, if any.
    Handle<TextField> focusedField() const;

private:
    struct Finger {
        Touch last;
        Handle<Node> focus;
    };

    void route(Finger& finger);
    static void letScrollViewTakeOver(Finger& finger);
    void blurFieldUnlessAt(Vec2 position) const;

    Stage& stage_;
    std::function<bool()> isBlocked_;
    std::map<int, Finger> fingers_;
};

} // namespace qdl
