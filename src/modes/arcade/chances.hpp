#pragma once

#include "gameplay/effects/caster.hpp"
#include "gameplay/hud/icons.hpp"

#include <vector>

namespace qdl {

/// Stands for one try.
class ChanceIcon : public HudIcon {
public:
    using HudIcon::HudIcon;

    /// The try is used up: the icon bursts and hides.
    void activate();
    /// The try is given, or given back.
    void reactivate();
};

/// How the icon of a spent chance flies to what it was spent on.
struct SpendFlight {
    double endScale = 1;
    std::optional<IconTiming> timing = IconTiming{.unit = 120ms};
    bool facesTarget = false;
};

/// The player's tries, and their icons along the bottom edge.
class Chances {
public:
    Chances(Play& play, int count, int iconFrame);

    bool areLeft() const { return curChance_ > 0; }
    void spend() { --curChance_; }
    void forfeit() { curChance_ = 0; }
    /// Chances that land from now on are lost.
    void close() { isClosed_ = true; }

    /// The icon of the chance spent last flies to a screen point.
    void showSpent(Vec2 target, const SpendFlight& flight);
    /// An icon flies in from a screen point, and brings `count` chances. With every icon lit, they are lost.
    void win(int count, Vec2 source);

    /// A callback for an icon that lands: it brings `count` chances, unless they are closed, and sounds either way.
    Callback addchance(int count);

    /// Brings the icons in line with the count.
    void chanceUpdate();

private:
    /// A false handle when all are lit.
    Handle<ChanceIcon> nextIcon() const;
    CastSpec flightOfIcon(Vec2 from, Vec2 to, double endScale, int chancesBrought);

    Play& play_;
    SheetCell picture_;
    int curChance_; ///< Tries left.
    std::vector<Handle<ChanceIcon>> icons_;
    int litIcons_ = 0;
    bool isClosed_ = false;
};

} // namespace qdl
