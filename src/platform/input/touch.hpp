#pragma once

#include "platform/base/geometry.hpp"

namespace qdl {

enum class TouchPhase { began, moved, ended, cancelled };

/// A key that stands for a tap on a button of the frontmost dialog or screen.
enum class Shortcut {
    back,    ///< Escape: pauses a game, closes the top dialog, goes back from a menu.
    confirm, ///< Enter, and Space under a dialog: its main button.
};

/// The shortcuts that press a button.
struct Shortcuts {
    bool back = false;
    bool confirm = false;

    bool has(Shortcut shortcut) const { return shortcut == Shortcut::back ? back : confirm; }
};

struct Touch {
    TouchPhase phase = TouchPhase::began;
    Vec2 position;   ///< Content points.
    Vec2 start;      ///< Where the touch began.
    int id = 0;      ///< Tells fingers apart.
    int numTaps = 0; ///< 1 at the end of a tap and 2 of a double tap, if an object that counts them hands it on.
};

} // namespace qdl
