#pragma once

#include "platform/display/image.hpp"
#include "platform/display/text.hpp"

#include <vector>

namespace qdl {

class Play;
class Timeline;

/// A HUD picture that is hidden until it is called for.
class HudIcon : public Image {
public:
    HudIcon(Timeline& timeline, Sheet sheet, int frame);

protected:
    /// Shows it with a swell, from which it settles at `scale`.
    void pulse(double scale);

    Timeline& timeline_;
};

/// Marks one fail.
class FailCross : public HudIcon {
public:
    using HudIcon::HudIcon;

    double crossSize = 0.8; ///< Its scale at rest.

    void activate() { pulse(crossSize); }
};

/// Stands for one try of an arcade game.
class ChanceIcon : public HudIcon {
public:
    using HudIcon::HudIcon;

    /// The try is used up: the icon bursts and hides.
    void activate();
    /// The try is given, or given back.
    void reactivate() { pulse(1); }
};

/// A hidden row of `count` icons along the bottom edge, each showing `frame` of the arcade's item sheet.
std::vector<Handle<ChanceIcon>> genChanceIcons(Play& play, int count, int frame);

/// The arcade's read-outs of the purse, in `dispGroups.HUD`, which is hidden until the pay-out shows it.
class PurseCounters {
public:
    explicit PurseCounters(Play& play);

    /// One frame of counting towards the live purse.
    void update() const;

private:
    Play& play_;
    Handle<Text> tcoin_;
    Handle<Text> ttoken_;
};

} // namespace qdl
