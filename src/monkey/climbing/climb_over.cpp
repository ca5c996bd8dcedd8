/*
 * Shows how a climbing run ended and keeps its result. It reads the score, mode, climber and name
 * from run_, updates the saved best first, then draws the labels and the character from the
 * outcome and files the score on the local board. A new record also brings applause, confetti and
 * an upload to the network's leaderboards. An empty score means a failed Classic run, which sets
 * no record and goes on no board.
 */
#include "framework/context.hpp"
#include "framework/dialogs/rate_request.hpp"
#include "framework/game_flow.hpp"
#include "framework/ui/labels.hpp"
#include "monkey/climbing/backdrop.hpp"
#include "monkey/climbing/climb_particles.hpp"
#include "monkey/climbing/climb_pictures.hpp"
#include "monkey/climbing/climb_screens.hpp"
#include "monkey/shared/result_buttons.hpp"
#include "services/ads/promotion_button.hpp"
#include "services/particles/party.hpp"
#include "services/services.hpp"

#include <fmt/format.h>

namespace qdl {
namespace {

constexpr double screenDrift = 0.1;
constexpr double failedClassic = 10; ///< what a failed Classic run shares
/// Turned downwards, a cross just above the screen.
const std::vector<ShapeCorner> partyCross{{100, 45}, {100, 135}, {100, 225}, {100, 315}};

const TextStyle titleStyle{
    .font = Font::game, .size = 44, .color = Color::hex(0xffe06a), .emboss = Color::hex(0x2f2446)};
const TextStyle resultStyle{.font = Font::game, .size = 64, .emboss = Color::hex(0x2f2446)};
const TextStyle bestStyle{
    .font = Font::game, .size = 26, .color = Color::hex(0xfff3c4), .emboss = Color::hex(0x2f2446)};
const TextStyle recordStyle{.font = Font::game, .size = 30, .color = Color::hex(0xff8fb8), .emboss = Color::white()};

/// Heights of the screen's rows, which keep clear of one another and of the banners on the shortest screen, and the
/// icon ad's place beside the character: all of it inside the left edge, its foot above "New Record!!".
constexpr double titleDrop = 78; ///< below the top edge, under the banner
constexpr double poseRise = 78;  ///< of the character above the centre, between the title and the record line
constexpr double poseScale = 1.1;
constexpr double recordRise = 4;  ///< above the centre
constexpr double resultDrop = 48; ///< below the centre
constexpr double bestDrop = 108;  ///< below the centre
constexpr double iconScale = 0.85;

/// The shortest form: 7.40 as "7.4".
std::string shortest(double number) {
    std::string text = fmt::format("{:.2f}", number);
    // The text has two decimals here, so the loop stops at the point at the latest: "10.00"
    // becomes "10." and then "10", and its own zero is kept.
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace

void ClimbOverScene::create() {
    const Screen& screen = context_.platform.screen;
    enterScene(context_, SceneKind::govr);
    context_.log.logEvent("enter_govr");
    ++context_.GM.rat_req;
    services_.ads.showRandomBannerAd(BannerPosition::top);
    services_.ads.showCustomBannerAd({screen.DCX, screen.DB - 42});
    services_.ads.showRandomPopupAd(AdMode::show);
    services_.ads.showRandomFullscreenAd(AdMode::cache);
    newKfarBG(context_, view(), screenDrift);

    const auto& result = run_.finalScore;
    // Comes before the best is read below, so that a new record already shows in the "Best" line.
    isRecord_ = recordBest();
    genLabel(view(), std::string(rulesOf(run_.activeMode).name), {screen.DCX, screen.DT + titleDrop}, titleStyle);
    genLabel(view(), result ? shortest(*result) : "Failed!", {screen.DCX, screen.DCY + resultDrop}, resultStyle);
    const ClimbRules& rules = rulesOf(run_.activeMode);
    const double best = bestOf(context_.saveBox, rules);
    genLabel(view(), "Best: " + shortest(best) + (rules.isRace ? "\"" : ""), {screen.DCX, screen.DCY + bestDrop},
             bestStyle);
    if (isRecord_)
        genLabel(view(), "New Record!!", {screen.DCX, screen.DCY - recordRise}, recordStyle);
    const SheetCell pose = result ? climb::cheering : climb::falling;
    genImageQDL(context_, view(), climb::ofSkin(pose, run_.chr),
                {.at = {screen.DCX, screen.DCY - poseRise}, .scale = poseScale});
    // A failed run is not filed. In a race the shorter time ranks higher, otherwise the larger
    // number of tiles does.
    if (result)
        context_.boards.updateLocalLeaderboard(context_.build.APP_MODE, context_.globals.lldbid, run_.username, *result,
                                               rules.isRace ? ScoreOrder::small : ScoreOrder::large);
    addResultButtons(context_, services_, view(), [this] { return shareText(); });
    services_.ads.showIconAds(view(), {screen.DL + iconAdInset(iconScale), screen.DCY - poseRise}, iconScale);
    if (isRecord_)
        celebrate();
    context_.platform.enterFrame.add(*this, [this] {
        // confetti_ is set by celebrate() alone, which runs only for a record; without this check
        // an unset handle would be used below.
        if (!isRecord_)
            return;
        swayParty(*confetti_, context_.platform.now());
        particles_.update();
    });
}

bool ClimbOverScene::recordBest() {
    const auto& result = run_.finalScore;
    // The test for a score comes first, so keepIfBest() never sees an empty one. It asks for a
    // strictly better result: with a best of 9.5 seconds, 9.5 again is no record but 9.49 is.
    return result && keepIfBest(context_.saveBox, rulesOf(run_.activeMode), *result);
}

std::string ClimbOverScene::shareText() const {
    // A failed Classic run has no time to show, so its text says 10. The other modes end with a
    // count of tiles, which may be 0.
    const double shown = run_.finalScore.value_or(rulesOf(run_.activeMode).isRace ? failedClassic : 0);
    return resultShareText(context_, shortest(shown));
}

void ClimbOverScene::celebrate() {
    context_.GM.taud.play("applause");
    // Creates the type "party" in particles_ before the confetti is set up in the same system.
    genKfarParty(particles_, context_.GM);
    confetti_ = rainConfetti(particles_, view(), context_.platform.screen, partyCross);
    services_.network.addScoreToAllLeaderboard(context_.build.APP_MODE);
}

void ClimbOverScene::show(ScenePhase phase) {
    // Waits for the phase after the scene has come in, so the request does not open during the
    // fade.
    if (phase == ScenePhase::did)
        showRateRequest(context_);
}

void ClimbOverScene::destroy() {
    services_.ads.removeBannerAd(AdProvider::qdlcp);
    FamilyScreen::destroy();
    services_.ads.removeBannerAd();
    particles_.cleanUp();
}

} // namespace qdl
