#pragma once

#include "gameplay/actors/actor.hpp"
#include "platform/display/handle.hpp"

#include <vector>

namespace qdl {
class Play;
}

namespace qdl::punch {

/// The long strip of holes, and the camera that moves along it. The strip's end joins its start.
class Garden {
public:
    explicit Garden(Play& play) : play_(play) {}

    /// Lays the level's areas, dresses them and aims the camera at the start.
    void setUp();

    /// Moves the camera a few columns on, during which the pause button is hidden.
    void scroll();
    bool isScrolling() const;
    /// Shows or hides the pause button as the camera requires.
    void refreshPauseButton() const;
    std::vector<Cell> holesInView() const;

private:
    void aimCamera();

    Play& play_;
    Handle<Actor> marker_; ///< Unseen and left of the view; the camera follows it.
};

} // namespace qdl::punch
