#pragma once

#include "desktop/graphics/desktop_graphics.hpp"
#include "desktop/graphics/renderer.hpp"
#include "desktop/window/window.hpp"
#include "platform/platform.hpp"

namespace qdl::bench {

/// Shows a driven app in a real window, as the main loop would, but only when it is told to.
class Monitor {
public:
    explicit Monitor(const Platform& platform)
        : stage_(platform.stage), window_({"Benchmark", platform.screen.visible().size() * platform.screen.pixelScale}),
          renderer_(window_.handle(), platform.screen, dynamic_cast<DesktopGraphics&>(stage_.graphics()),
                    platform.console) {}

    void show() {
        stage_.draw(list_);
        renderer_.present(list_);
    }

private:
    const Stage& stage_;
    Window window_;
    Renderer renderer_;
    DrawList list_;
};

} // namespace qdl::bench
