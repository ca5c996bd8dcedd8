/*
 * Shows a full-screen advertisement from the house creatives: a still one with a close button, or
 * a five-second video made of two posters, a countdown and a progress bar. Both begin with open,
 * which builds the page that the other methods add to, and end with close, which fades the page
 * out and then calls back. page_ and posters_ belong to the current page and are replaced by the
 * next open.
 */
#include "services/stand_ins/ad_screen.hpp"

#include "framework/context.hpp"
#include "framework/ui/theme.hpp"
#include "platform/device/overlay.hpp"
#include "services/ads/promotion_button.hpp"
#include "services/stand_ins/house_creatives.hpp"
#include "services/stand_ins/progress_bar.hpp"

#include <cmath>

namespace qdl {
namespace {

constexpr int videoSeconds = 5;
constexpr Millis videoTime = videoSeconds * 1000ms;
constexpr Millis posterTime = videoTime / 2;
constexpr Millis fadeTime = 200ms;

constexpr Color backdropColor = Color::hex(0x3a2447);
constexpr Color rayColor = Color::white(0.05);
constexpr int rayCount = 12;
constexpr double fullTurn = 360;
constexpr double rayPitch = fullTurn / rayCount; ///< degrees; a ray fills half of it
constexpr Millis rayTurn = 60000ms;

constexpr Vec2 posterCentre{0, 8};
constexpr double largestPoster = 1.45;
constexpr double posterMargin = 14;
constexpr double posterZoom = 0.95; ///< the share of its size from which a poster grows
constexpr double labelLift = 22;    ///< above the poster
constexpr double labelScale = 0.8;

constexpr double cornerInset = 28;
constexpr double dialRadius = 15;
constexpr double barHeight = 8;
constexpr double barDrop = 20; ///< below the poster
constexpr Color barColor = Color::hex(0xffc93c);
constexpr Color barTrackColor = Color::black(0.35);

// The poster fills the width between the margins, up to a scale of 1.45: a creative 300 wide on a
// DCW of 320 gets (320 - 28) / 300, about 0.97.
double posterScale(const Screen& screen) {
    return std::min(largestPoster, (screen.DCW - 2 * posterMargin) / creative::large.width);
}

Rect posterBox(const Screen& screen) {
    return Rect::around(posterCentre, Vec2{creative::large.width, creative::large.height} * posterScale(screen));
}

Vec2 topRightCorner(const Screen& screen) {
    return {screen.DDW / 2 - cornerInset, cornerInset - screen.DDH / 2};
}

void addRays(Platform& platform, Group& page) {
    // The diagonal of the visible screen, so that the rays reach past the corners at any angle.
    const double reach = length(platform.screen.visible().size());
    // A quarter of the pitch to either side: 7.5 degrees each, so a ray covers 15 of its 30.
    const double halfWidth = reach * std::tan(radians(rayPitch / 4));
    const auto rays = page.make<Group>();
    for (int ray = 0; ray < rayCount; ++ray)
        rays->make<Shape>(Outline{{0, 0}, {reach, -halfWidth}, {reach, halfWidth}}, rayColor)->rotation =
            rayPitch * ray;
    // A full turn in 60 seconds makes 6 degrees a second.
    platform.enterFrame.add(rays, [rays] { rays->rotation += fullTurn * (frameTime / rayTurn); });
}

} // namespace

void AdScreen::showInterstitial(Callback onClosed) {
    open();
    addPoster(shuffledCreatives(context_).front());
    genButtonQDL(context_, page_, theme::close,
                 {.name = "ad.close",
                  .at = topRightCorner(context_.platform.screen),
                  .touchEnded = [this, onClosed = std::move(onClosed)] { close(onClosed); }});
}

void AdScreen::showVideo(Callback onWatched) {
    // front and back need at least one row; with a single one both posters are the same.
    const auto rows = shuffledCreatives(context_);
    Timeline& timeline = context_.platform.plain;
    open();
    addPoster(rows.front());
    addCountdown();
    addProgressBar();
    timeline.after(page_, posterTime, [this, row = rows.back()] { addPoster(row); });
    // The video has no close button: the page closes by itself after 5 seconds, and onWatched runs
    // once the fade of 200 ms is over.
    timeline.after(page_, videoTime, [this, onWatched = std::move(onWatched)] { close(onWatched); });
}

void AdScreen::open() {
    Platform& platform = context_.platform;
    page_->remove();
    page_ = overlay::makeModalLayer(platform.stage);
    page_->make<Shape>(rectOutline(platform.screen.visible().size()), backdropColor);
    addRays(platform, *page_);
    genImageQDL(context_, page_, creative::moreGames,
                {.at = {0, posterBox(platform.screen).top - labelLift}, .scale = labelScale});
    posters_ = page_->makeAt<Group>(posterCentre);
    page_->alpha = 0;
    platform.plain.to(page_, {.time = fadeTime, .alpha = 1});
}

void AdScreen::close(const Callback& onClosed) {
    removeAll(posters_);
    // Captures the page itself, since page_ may be another one when the fade ends. The page is
    // removed before onClosed runs, so the callback can open the next advertisement.
    context_.platform.plain.to(page_, {.time = fadeTime, .alpha = 0, .onComplete = [page = page_, onClosed] {
                                           page->remove();
                                           onClosed();
                                       }});
}

void AdScreen::addPoster(const PromotionRow& row) {
    Timeline& timeline = context_.platform.plain;
    // Runs before the new poster is made, or that one would fade out too.
    for (const auto& earlier : posters_->children())
        timeline.to(earlier, {.time = fadeTime, .alpha = 0, .onComplete = [earlier] { earlier->remove(); }});

    const double scale = posterScale(context_.platform.screen);
    const auto poster = posters_->make<Group>();
    genPromotionButton(context_, poster, creative::large, row, {}, {.name = "ad.poster"});
    // Behind the earlier poster, which uncovers it while fading.
    poster->toBack();
    poster->setScale(scale * posterZoom);
    timeline.to(poster, {.time = posterTime, .easing = Easing::outQuad, .xScale = scale, .yScale = scale});
}

void AdScreen::addCountdown() {
    const auto dial = page_->makeAt<Group>(topRightCorner(context_.platform.screen));
    const auto number = dial->make<Text>(std::to_string(videoSeconds), TextStyle{.color = overlay::ink});
    overlay::addPlate(*dial, Vec2{dialRadius, dialRadius} * 2, overlay::paper, dialRadius);
    // Four steps for five seconds: the dial shows 5, 4, 3, 2 and 1, and the page begins to close
    // when 0 would be due.
    context_.platform.plain.repeat(number, 1000ms, videoSeconds - 1,
                                   [number, left = videoSeconds]() mutable { number->setNumber(--left); });
}

void AdScreen::addProgressBar() {
    const Rect poster = posterBox(context_.platform.screen);
    const double width = poster.width() * posterZoom;
    const auto bar =
        page_->makeAt<ProgressBar>({0, poster.bottom + barDrop}, Vec2{width, barHeight}, barColor, barTrackColor);
    // Takes as long as the video, so the bar ends its run just as the page begins to close.
    context_.platform.plain.tween(bar, {.time = videoTime, .onChange = [bar](double share) { bar->show(share); }});
}

} // namespace qdl
