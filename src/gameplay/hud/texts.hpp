#pragma once

#include "platform/display/image.hpp"
#include "platform/display/text.hpp"
#include "platform/time/timeline.hpp"

namespace qdl {

class Play;

/// A text that is hidden until it has something to announce.
class Announcement : public Text {
public:
    Announcement(Play& game, std::string text, TextStyle style);

protected:
    void showAt(Vec2 position);
    void animate(Transition transition);
    /// The same, while it dwindles.
    void shrink(Transition transition);

    Play& play;
};

/// A text above the player that pops up and shrinks away.
class FloatingText : public Announcement {
public:
    struct Manner {
        double height = 0;  ///< Points above the player while it follows.
        double parting = 0; ///< Points above the player when it is activated.
        Millis shrinkTime = 0ms;
        Callback onHidden;
    };

    FloatingText(Play& game, TextStyle style, Manner manner);

    /// A springy swell.
    void elastic();
    void followPlayer();
    /// Shows it for a moment, and lets it shrink away.
    void activate();
    void deactivate();

private:
    Manner manner_;
};

/// Rises from the player and flies to the score.
class BonusText : public Announcement {
public:
    using Announcement::Announcement;

    void activate();
    /// The landing: adds the bonus that is on its way to the score.
    void deactivate();
};

/// Drops in from above.
class TimeUpText : public Announcement {
public:
    using Announcement::Announcement;

    void activate();
    void deactivate() { isVisible = false; }
};

/// Slides in from the left, and floats out at the top.
class Prompt : public Announcement {
public:
    Prompt(Play& game, std::string text, TextStyle style, double restingY);

    Millis slideTime = 750ms;
    Handle<Image> picture; ///< Comes and goes with it.

    /// Where it comes to rest, in its parent's coordinates.
    Rect restingBox() const;

    void activate();
    void deactivate();

private:
    void slideIn(const Handle<Node>& node, Vec2 goal) const;

    double restingY_;
};

} // namespace qdl
