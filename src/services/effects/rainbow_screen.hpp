#pragma once

#include "platform/display/shape.hpp"
#include "platform/time/timeline.hpp"

namespace qdl {

class Platform;

struct RainbowOptions {
    int duration = 300; ///< frames
    Millis colorChangeTime = 150ms;
    double screenCoverAlpha = 0.25;
};

/// `lib_rbscreen`: tints the whole screen, above all scenes, in colours that keep changing.
class RainbowScreen {
public:
    explicit RainbowScreen(Platform& platform);
    RainbowScreen(const RainbowScreen&) = delete;
    RainbowScreen& operator=(const RainbowScreen&) = delete;
    ~RainbowScreen() { overlay_->remove(); }

    /// While the effect runs, this starts its count anew, and leaves its alpha and the beat of its changes alone.
    void start(const RainbowOptions& options = {});
    void stop();
    void pause() const;
    void resume() const;

    bool isRunning() const { return counter_.isActive(); }

private:
    void countFrame();
    void changeColor();
    void fadeTo(double alpha);

    Platform& platform_;
    Handle<Shape> overlay_;
    RainbowOptions options_;
    int frameCount_ = 1;
    int lastColor_ = -1; ///< index into the palette
    Ticket counter_;
    Ticket colorTimer_;
    Ticket fade_;
};

} // namespace qdl
