/*
 * Moves a drawer of buttons in from beyond the screen's edge and out again. Places are worked out
 * in two measures, the depth of the drawer from the edge and the distance along it, and place and
 * slot turn these into x and y for landscape or portrait. isOpen_ changes when a slide starts and
 * the drawer's visibility only when it ends, so between the two the drawer can be seen but counts
 * as closed.
 */
#include "framework/scene_ui/side_menu.hpp"

#include "framework/context.hpp"
#include "framework/ui/images.hpp"
#include "framework/ui/labels.hpp"
#include "framework/ui/theme.hpp"

namespace qdl {
namespace {

constexpr Millis slideTime = 150ms;

// Depths are points from the screen's edge to the middle of the drawer.
constexpr double landscapeDepth = 26;
constexpr double portraitDepth = 20;
constexpr double portraitDepthBelowBanner = 74;
constexpr double hiddenDepth = -86;

struct Slot {
    UiButtonId id;
    double along; ///< points from the middle of the drawer
};

// Retry and next share the place at -34, so only one of them may be visible in the drawer; build
// hides next.
constexpr std::array slots{Slot{UiButtonId::rst, -34}, Slot{UiButtonId::nxt, -34}, Slot{UiButtonId::rtn, 17},
                           Slot{UiButtonId::hlp, 68},  Slot{UiButtonId::stn, 119}, Slot{UiButtonId::rsm, -94}};
constexpr double across = 15;             ///< towards the middle of the screen, as most drawers stay partly off it
constexpr double labelAlong = -136;       ///< in landscape, where the label heads the column
constexpr double rowShiftInPortrait = -8; ///< centres the row, which has no label at its head
constexpr Vec2 labelAboveRow{0, -32};
constexpr Vec2 labelBelowDrawer{0, 80};
constexpr double labelSize = 24;
constexpr double labelWidth = 72;

} // namespace

void SideMenu::build(const Handle<Group>& parent, UiButtons& buttons) {
    const bool isLandscape = context_.build.isLandscape();
    // Starts at the hidden depth, so the first slide comes in from outside the screen.
    drawer_ = parent->makeAt<Group>(place(hiddenDepth));
    drawer_->isVisible = false;
    genImageQDL(context_, drawer_, theme::strip)->rotation = isLandscape ? 0 : 90;
    for (const auto& [id, along] : slots)
        buttons.add(drawer_, id, slot(along));
    buttons[UiButtonId::nxt]->isVisible = false;
    buttons[UiButtonId::hlp]->isVisible = context_.build.family().showsHelp;
    label_ = genLine(drawer_, "", labelPlace(), labelWidth, {.size = labelSize});
}

void SideMenu::slideMenuIn(bool isAtOnce) {
    label_->setText(context_.GM.txtpas);
    drawer_->isVisible = isOpen_ = true;
    // Even at once this call is needed for the click and to drop an earlier slide. Its own
    // transition is then cancelled and the drawer set straight to the end position.
    slideTo(shownDepth());
    if (isAtOnce) {
        context_.platform.plain.cancelTransitions(drawer_);
        drawer_->setPosition(place(shownDepth()));
    }
}

void SideMenu::slideMenuOut() {
    // Must be set before the slide, because the callback in slideTo reads it to decide whether to
    // hide the drawer, and onUIButton ignores drawer buttons from here on.
    isOpen_ = false;
    slideTo(hiddenDepth);
}

Vec2 SideMenu::place(double depth) const {
    const Screen& screen = context_.platform.screen;
    return context_.build.isLandscape() ? Vec2{screen.DL + depth, screen.DCY} : Vec2{screen.DCX, screen.DT + depth};
}

double SideMenu::shownDepth() const {
    if (context_.build.isLandscape())
        return landscapeDepth;
    // In an unpaid portrait build the drawer sits 74 instead of 20 below the edge, which leaves
    // room for the banner.
    return context_.build.isPaid() ? portraitDepth : portraitDepthBelowBanner;
}

Vec2 SideMenu::slot(double along) const {
    // The settings button at 119 stands at (15, 119) in landscape and at (111, 15) in portrait.
    return context_.build.isLandscape() ? Vec2{across, along} : Vec2{along + rowShiftInPortrait, across};
}

Vec2 SideMenu::labelPlace() const {
    if (context_.build.isLandscape())
        return slot(labelAlong);
    // The place is relative to the drawer. Below the edge that makes 20 + 80 = 100 in a paid
    // build, and 74 - 32 = 42 in an unpaid one.
    return context_.build.isPaid() ? labelBelowDrawer : labelAboveRow;
}

void SideMenu::slideTo(double depth) {
    const Vec2 target = place(depth);
    context_.GM.taud.play("click");
    // Drops a slide still under way, so that two transitions do not pull the drawer to different
    // depths.
    context_.platform.plain.cancelTransitions(drawer_);
    context_.platform.plain.to(drawer_, {.time = slideTime, .x = target.x, .y = target.y, .onComplete = [this] {
                                             drawer_->isVisible = isOpen_;
                                         }});
}

} // namespace qdl
