#pragma once

#include "desktop/graphics/renderer.hpp"
#include "desktop/window/window.hpp"

namespace qdl {

class Stage;

/// Takes screenshots without a display.
class Darkroom {
public:
    Darkroom(const Stage& stage, DesktopGraphics& graphics, const Console& console);

    /// The stage as a window of `pixels` would show it now.
    Bitmap photograph(Vec2 pixels);

private:
    const Stage& stage_;
    Window window_;
    Renderer renderer_;
};

} // namespace qdl
