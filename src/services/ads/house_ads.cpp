/*
 * Puts promotions for our own apps on the stage, drawing their rows from `lnk_adV2` and logging a
 * request event for most formats. Full-screen ads and app walls share `page_`: `openPage` clears
 * the old page, builds the backdrop, home button and label, and starts the timer that ends in
 * `removeFullscreen`; the caller then adds its promotions to the new page. Banners live apart in
 * `banner_`, so a page and a banner can stand together. Popups and icon ads leave nothing in these
 * two handles.
 */
#include "services/ads/house_ads.hpp"

#include "framework/context.hpp"
#include "framework/ui/theme.hpp"
#include "framework/util/random_tables.hpp"
#include "services/ads/promotion_button.hpp"

namespace qdl {

/// Where the home button and the label stand on a full-screen ad or app wall.
struct HouseAds::PageLayout {
    Vec2 home;
    Vec2 label;
    double homeScale = 1;
    double labelScale = 1;

    // In portrait the 128-point home picture is centred 68 below `DT`, so its upper edge stands 4
    // points clear (68 - 64). In landscape the scale of 0.75 makes it 96 points high, and a centre
    // 48 below `DT` puts it flush with that edge. Changing a scale therefore means changing the
    // offset with it.
    static PageLayout ofFullscreen(const Screen& screen, bool isLandscape) {
        if (!isLandscape)
            return {.home = {screen.DCX, screen.DT + 68}, .label = {screen.DCX, screen.DCY + 140}};
        return {.home = {screen.DL + 44 - screen.OX / 2, screen.DT + 48},
                .label = {screen.DCX + 112 - screen.OX / 2, screen.DCY + 128},
                .homeScale = 0.75};
    }

    // The label is 64 points high, so in portrait its centre at `DB - 32` sets its lower edge on
    // `DB` when `OY` is 0; half of `OY` moves it further down. Landscape shrinks both pictures to
    // 0.65.
    static PageLayout ofAppWall(const Screen& screen, bool isLandscape) {
        if (!isLandscape)
            return {.home = {screen.DCX, screen.DT + 68}, .label = {screen.DCX, screen.DB - 32 + screen.OY / 2}};
        return {.home = {screen.DL + 38 - screen.OX / 2, screen.DT + 48},
                .label = {screen.DCX + 158 - screen.OX / 2, screen.DB - 19},
                .homeScale = 0.65,
                .labelScale = 0.65};
    }
};

namespace {

// Counts only until the fade begins. With `fadeTime` on top, a full-screen ad is gone after 3500 +
// 750 = 4250 ms.
constexpr Millis fullscreenStay = 3500ms;
constexpr Millis appWallStay = 4500ms;
constexpr Millis fadeTime = 750ms;
constexpr Millis iconCycle = 20000ms;
constexpr double backdropAlpha = 0.75;
constexpr int mostWallRows = 4;
constexpr double wallRowStep = 72;
// Alert buttons count from 1 in the order of the list in `showPopup`, so 2 is "Sure!". Reordering
// that list means changing this number.
constexpr int sureButton = 2;

/// One step above the wall's first row.
double wallBase(const Screen& screen, bool isLandscape) {
    constexpr double landscapeDrop = -36;
    constexpr double portraitDrop = 96;
    return screen.DT + (isLandscape ? landscapeDrop - screen.OY : portraitDrop);
}

// Numbers count from 1, so number 3 is the row at index 2. Zero is not a valid number.
const PromotionRow& rowNumbered(const Context& context, int number) {
    return context.GM.lnk_adV2.at(number - 1);
}

PromotionRow randomRow(const Context& context) {
    return context.platform.random.pick(context.GM.lnk_adV2);
}

} // namespace

void HouseAds::showFullscreen() {
    const Screen& screen = context_.platform.screen;
    // A row number left in `ads_pmtapp` is taken and cleared in one step, so it decides a single
    // ad; the next one is random again unless the number is set anew.
    const auto seed = std::exchange(context_.GM.ads_pmtapp, std::nullopt);
    const PromotionRow row = seed ? rowNumbered(context_, *seed) : randomRow(context_);
    // Has to come before the promotion button, which goes into the `page_` made here.
    openPage(PageLayout::ofFullscreen(screen, context_.build.isLandscape()), fullscreenStay);
    genPromotionButton(context_, page_, creative::large, row, "adTap_fsQDL",
                       {.name = "house.fullscreen", .at = screen.centre()});
    context_.log.logEvent("adReq_fsQDL");
}

void HouseAds::showAppWall() {
    const Screen& screen = context_.platform.screen;
    const bool isLandscape = context_.build.isLandscape();
    openPage(PageLayout::ofAppWall(screen, isLandscape), appWallStay);
    context_.log.logEvent("adReq_awQDL");
    int place = 0;
    for (const int number : randomTable(context_.platform.random, mostWallRows, context_.GM.adsV2_adsets())) {
        // `place` grows before it is used, so the first row is 1 both in this sum and in the
        // button's name below.
        const Vec2 at{screen.DCX, wallBase(screen, isLandscape) + wallRowStep * ++place};
        genPromotionButton(context_, page_, creative::banner, rowNumbered(context_, number), "adTap_awQDL",
                           {.name = fmt::format("house.wall.{}", place), .at = at});
    }
}

void HouseAds::openPage(const PageLayout& layout, Millis stay) {
    // The old page goes at once, without a fade, before the handle is overwritten; otherwise
    // nothing here could reach it any more.
    page_->remove();
    page_ = context_.platform.stage.root()->make<Group>();
    genLayerBlack(context_, page_, backdropAlpha);
    const auto openHomePage = [this] {
        context_.log.logEvent("tap_webHP");
        context_.platform.device.openURL(context_.GM.lnk_hp);
    };
    genButtonQDL(context_, page_, creative::home,
                 {.name = "house.home", .at = layout.home, .scale = layout.homeScale, .touchEnded = openHomePage});
    genImageQDL(context_, page_, creative::moreGames, {.at = layout.label, .scale = layout.labelScale});
    // The timer is tied to the page it was started for, and goes through the same fade as a call
    // from outside.
    context_.platform.plain.after(page_, stay, [this] { removeFullscreen(); });
}

void HouseAds::removeFullscreen() {
    // The callback holds its own handle to the fading page. If `openPage` puts a new page into
    // `page_` during the fade, the end of the fade still removes the old one and not the new.
    context_.platform.plain.to(page_, {.time = fadeTime, .alpha = 0, .onComplete = [page = page_] { page->remove(); }});
}

void HouseAds::showPopup() {
    context_.log.logEvent("adReq_ppQDL");
    context_.platform.device.showAlert({.title = "Want some more awesome game?",
                                        .message = "Then check this out!",
                                        .buttons = {"Later", "Sure!"},
                                        .owner = *this,
                                        .onButton = [this](int button) {
                                            // The app is drawn only after "Sure!" is tapped, since
                                            // the alert itself names none. Other buttons do
                                            // nothing.
                                            if (button == sureButton)
                                                openPromotion(context_, randomRow(context_), "adTap_ppQDL");
                                        }});
}

void HouseAds::showBanner(BannerPosition position) {
    const Screen& screen = context_.platform.screen;
    // Half the banner's height, so that its outer edge lies on `DT` or `DB`. Dividing by 2.0 keeps
    // the half point of an odd height.
    const double inset = creative::banner.height / 2.0;
    // Must run before the reload is armed below: it calls `removeBanner`, which sets `ads_rldbn`
    // to false.
    showCustomBanner({screen.DCX, position == BannerPosition::top ? screen.DT + inset : screen.DB - inset});
    AdPacing& pacing = context_.GM;
    pacing.ads_rldbn = true;
    pacing.ads_cntrldbn = pacing.ads_cdrldbn;
    pacing.ads_posbn = position;
}

// Leaves the banner reload off, as `removeBanner` has just cleared it; only `showBanner` turns it
// on again.
void HouseAds::showCustomBanner(Vec2 centre) {
    removeBanner();
    banner_ = context_.platform.stage.root()->make<Group>();
    genPromotionButton(context_, banner_, creative::banner, randomRow(context_), "adTap_bnQDL",
                       {.name = "house.banner", .at = centre});
    context_.log.logEvent("adReq_bnQDL");
}

void HouseAds::removeBanner() {
    banner_->remove();
    context_.GM.ads_rldbn = false;
}

void HouseAds::showIconAds(const Handle<Group>& parent, Vec2 at, double scale) const {
    const Flipbook apps{.count = Links::ads_nIcons, .time = iconCycle};
    const auto icon = genButtonQDL(context_, parent, creative::icon,
                                   {.name = "house.icon", .at = at, .scale = scale, .animation = apps});
    // Set after the button is made because it needs the button's handle: the app is chosen by the
    // frame on show at the moment of the tap, not by the one shown first.
    icon->touchEnded = [this, icon] {
        // Frames count from 1 and the lists from 0, so frame 1 reads entry 0. `lnk_adIC` and
        // `lnk_adICord` must both keep the order of the frames.
        const int shown = icon->frame() - 1;
        openPromotion(context_, {.link = context_.GM.lnk_adIC.at(shown), .app = Links::lnk_adICord.at(shown)},
                      "adTap_icQDL");
    };
    icon->setFrame(context_.platform.random.upTo(Links::ads_nIcons));
    icon->play();
}

} // namespace qdl
