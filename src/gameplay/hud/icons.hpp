#pragma once

#include "platform/display/image.hpp"

namespace qdl {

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

} // namespace qdl
