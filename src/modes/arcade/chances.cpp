/*
 * Keeps the count of tries apart from the icons that show it. The count changes at once when a try
 * is spent, and on landing when one is won; chanceUpdate() then bursts or lights icons until the
 * row agrees with it. The count doubles as an index: the icon at curChance_ is the first one
 * beyond the tries left. So spend() has to come before showSpent(), which starts its flight from
 * the icon just given up.
 */
#include "modes/arcade/chances.hpp"

#include "gameplay/play.hpp"
#include "modes/arcade/vocabulary.hpp"

#include <algorithm>

namespace qdl {
namespace {

constexpr int spareIcons = 5; ///< For chances that are won.
// Points.
constexpr double iconMargin = 24;
constexpr double iconSpacing = 32;

} // namespace

void ChanceIcon::activate() {
    const auto hide = [this] { isVisible = false; };
    timeline_.cancelTransitions(*this);
    timeline_.to(handleOf(*this), {.time = 350ms, .alpha = 0.05, .xScale = 2, .yScale = 2, .onComplete = hide});
}

void ChanceIcon::reactivate() {
    timeline_.cancelTransitions(*this); // It may still be bursting, which would hide it again.
    pulse(1);
}

Chances::Chances(Play& play, int count, int iconFrame)
    : play_(play), picture_{arcade::itemSheet, tileBaseSize, tileBaseSize, iconFrame, SheetSet::gameplay},
      curChance_(count) {
    const Vec2 first{play.screen.DL + iconMargin, play.screen.DB - iconMargin};
    for (int index = 0; index < count + spareIcons; ++index)
        icons_.push_back(play.sceneView->makeAt<ChanceIcon>(first + Vec2{iconSpacing * index, 0}, play.timeline,
                                                            play.sheet(arcade::itemSheet), iconFrame));
}

void Chances::showSpent(Vec2 target, const SpendFlight& flight) {
    const auto icon = nextIcon();
    if (!icon)
        return;
    // Brings 0 chances: the shared landing callback is wanted here for its sound alone.
    CastSpec cast = flightOfIcon(icon->position(), target, flight.endScale, 0);
    cast.trns = flight.timing;
    cast.flip = flight.facesTarget && icon->x > target.x;
    Cast(play_, cast);
}

void Chances::win(int count, Vec2 source) {
    const auto icon = nextIcon();
    if (!icon)
        return;
    CastSpec cast = flightOfIcon(source, icon->position(), 0.75, count);
    cast.trns = IconTiming{.unit = 450ms};
    Cast(play_, cast);
}

void Chances::chanceUpdate() {
    // The row holds the starting count and 5 spares: a game that starts with 3 tries has 8 icons,
    // and a count of 9 still lights just those 8.
    const int wanted = std::min(curChance_, static_cast<int>(icons_.size()));
    // Icons go out from the right: from 3 lit to 2 wanted, icons_[2] bursts.
    while (litIcons_ > wanted)
        icons_[--litIcons_]->activate();
    while (litIcons_ < wanted)
        icons_[litIcons_++]->reactivate();
}

Handle<ChanceIcon> Chances::nextIcon() const {
    return curChance_ < std::ssize(icons_) ? icons_[curChance_] : Handle<ChanceIcon>();
}

Callback Chances::addchance(int count) {
    return [this, count] {
        if (!isClosed_)
            curChance_ += count;
        play_.platform.audio.play(play_.taud["swipe1"], {.channel = landingChannel});
    };
}

CastSpec Chances::flightOfIcon(Vec2 from, Vec2 to, double endScale, int chancesBrought) {
    return {.oType = CastStyle::growFly,
            .custom = picture_,
            .from = from,
            .to = to,
            .scl = IconScales{0.9, endScale},
            .callback = addchance(chancesBrought)};
}

} // namespace qdl
