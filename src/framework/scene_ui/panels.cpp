/*
 * Builds one frame with four groups on it and shows at most one of them at a time. What is open is
 * recorded twice, in the visibility of the group and in a flag of GM; open and close write both
 * together, and isOpen reads the flag. build must run before anything else here, since the other
 * methods use the frame and groups that it makes. Most content is drawn once in build, while the
 * help text is drawn anew at each opening.
 */
#include "framework/scene_ui/panels.hpp"

#include "framework/context.hpp"
#include "framework/ui/button.hpp"
#include "framework/ui/labels.hpp"
#include "framework/ui/panel_frame.hpp"
#include "framework/ui/theme.hpp"
#include "framework/util/random_tables.hpp"

namespace qdl {
namespace {

// In play the frame makes way for the side menu.
constexpr double landscapeShift = 50;
constexpr double portraitShift = 35;

// All that follows is about the centre of the frame.
constexpr Vec2 largeCreativePlace{0, -34};
constexpr Vec2 bannerCreativePlace{0, 90};
constexpr Vec2 closePlace{172, -142};

constexpr Rect helpTextBox{-156, panelTopUnderTitle, 156, 116};
constexpr TextStyle helpTextStyle{.size = 20, .color = theme::paleYellow, .align = Align::left};
/// A family with a fixed help text shows it under this picture of its own.
constexpr SheetCell fixedHelpPicture{"_frm", 192, 192, 1, SheetSet::ui};
constexpr Vec2 fixedPicturePlace{0, -36};
constexpr Rect fixedTextBox{-150, 68, 150, 132};

constexpr SheetCell creditsPicture{"_crd", 320, 272, 1, SheetSet::common};
constexpr Vec2 versionPlace{-100, 130};
constexpr TextStyle versionStyle{.size = 16, .align = Align::left, .width = 120};
constexpr std::array socialButtons{UiButtonId::pfb, UiButtonId::ptt, UiButtonId::pwb};
constexpr double socialPitch = 56;
constexpr Vec2 firstSocialBeside{219, -128}; ///< in landscape, the top of a column right of the frame
constexpr double socialRowBelow = 188;       ///< in portrait, a row under the frame, centred on it

// Index 1 is the middle of the three buttons, so in portrait they stand at x = -56, 0 and 56, all
// at y = 188. In landscape they go down the column at y = -128, -72 and -16.
Vec2 socialPlace(bool isLandscape, int index) {
    if (isLandscape)
        return firstSocialBeside + Vec2{0, socialPitch * index};
    return {socialPitch * (index - 1), socialRowBelow};
}

// Returns a reference, so the same lookup serves for reading and writing. Credits leaves the
// switch and takes the return below it, which gives the function a result on every path.
bool& flagOf(UiState& state, Panel panel) {
    switch (panel) {
    case Panel::promotion: return state.ads_show;
    case Panel::help: return state.hlpshow;
    case Panel::settings: return state.stnshow;
    case Panel::credits: break;
    }
    return state.crdshow;
}

Vec2 frameCentre(const Context& context, UiMode mode) {
    const Screen& screen = context.platform.screen;
    if (mode == UiMode::menu)
        return screen.centre();
    // Half of OX comes off the landscape shift: with an OX of 20 the frame stands 50 - 10 = 40 to
    // the right of the centre.
    return screen.centre() +
           (context.build.isLandscape() ? Vec2{landscapeShift - screen.OX / 2, 0} : Vec2{0, portraitShift});
}

} // namespace

// Both modes get all four groups, but the credits are filled only in a menu and the promotion only
// in play; the other group stays empty. The groups must exist before the fill methods run, as
// those draw into them.
void Panels::build(const Handle<Group>& parent, UiButtons& buttons, UiMode mode) {
    frame_ = genPanelFrame(context_, parent, frameCentre(context_, mode));
    for (const Panel panel : {Panel::promotion, Panel::help, Panel::settings, Panel::credits})
        panels_[panel] = frame_->make<Group>();
    buttons.add(frame_, UiButtonId::ccl, closePlace); // Every panel closes with it.
    // Drawn in both modes, because largeRow and bannerRow take the front and back of this list and
    // need it not to be empty.
    advertised_ = drawPromotionRows(2);
    fillSettings(panels_[Panel::settings], buttons);
    if (mode == UiMode::menu)
        fillCredits(panels_[Panel::credits], buttons);
    else
        fillPromotion(panels_[Panel::promotion]);
    // Groups start out visible or not by their own default, so this puts the frame, the groups and
    // the flags in GM into one known state.
    close();
}

void Panels::open(Panel panel) {
    // Closes whichever panel was open, so moving from settings to help needs no close in between.
    showBareFrame();
    flagOf(context_.GM, panel) = panels_[panel]->isVisible = true;
    if (panel == Panel::help)
        fillHelp(panels_[panel]);
}

void Panels::close() {
    frame_->isVisible = false;
    // Runs over the map that build fills, so it clears the flags of all four panels, including the
    // one that is already closed.
    for (const auto& [panel, group] : panels_)
        flagOf(context_.GM, panel) = group->isVisible = false;
}

void Panels::showBareFrame() {
    close();
    frame_->isVisible = true;
}

bool Panels::isOpen(Panel panel) const {
    return flagOf(context_.GM, panel);
}

std::vector<PromotionRow> Panels::drawPromotionRows(int count) const {
    std::vector<PromotionRow> rows;
    // The table holds numbers that count from 1, hence the - 1: number 3 picks the row at index 2.
    for (const int number : randomTable(context_.platform.cosmetic, count, context_.GM.adsV2_adsets()))
        rows.push_back(context_.GM.lnk_adV2[number - 1]);
    return rows;
}

void Panels::fillPromotion(const Handle<Group>& panel) {
    const auto addCreative = [&](const char* name, const SheetCell& cell, Vec2 at, const PromotionRow& row) {
        // The link is copied into the callback, so a tap does not depend on the row still being
        // there. The device is held by reference and must outlive the button.
        const auto openLink = [&device = context_.platform.device, link = row.link] { device.openURL(link); };
        genButtonQDL(context_, panel, cell.inFile(row.creative), {.name = name, .at = at, .touchEnded = openLink});
    };
    addCreative("creative.large", creative::large, largeCreativePlace, largeRow());
    addCreative("creative.banner", creative::banner, bannerCreativePlace, bannerRow());
}

void Panels::fillHelp(const Handle<Group>& panel) {
    // This runs at every opening, so without the removal each new text would be laid over the one
    // before. Drawing late also picks up the tutmode and tutdtl that hold at that moment.
    panel->removeChildren();
    if (const std::string_view fixed = context_.build.family().helpText; !fixed.empty()) {
        genImageQDL(context_, panel, fixedHelpPicture, {.at = fixedPicturePlace});
        genFittedLabel(panel, std::string(fixed), fixedTextBox);
        return;
    }
    genPanelTitle(context_, panel, context_.GM.tutmode);
    genFittedLabel(panel, context_.GM.tutdtl, helpTextBox, helpTextStyle);
}

void Panels::fillCredits(const Handle<Group>& panel, UiButtons& buttons) {
    genImageQDL(context_, panel, creditsPicture);
    genLabel(panel, context_.GM.version, versionPlace, versionStyle);
    for (int index = 0; const UiButtonId id : socialButtons)
        buttons.add(panel, id, socialPlace(context_.build.isLandscape(), index++));
}

} // namespace qdl
