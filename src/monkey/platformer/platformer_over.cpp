/*
 * Shows the result of a run and keeps the best score. The constructor loads the stored best into
 * the globals, create() compares the new score with it, saves and celebrates a record, and only
 * then writes the texts. The comparison has to come before the texts because a record changes the
 * best score they print. A frame listener moves the confetti for as long as the scene has a record
 * to celebrate.
 */
#include "framework/context.hpp"
#include "framework/game_flow.hpp"
#include "framework/ui/images.hpp"
#include "framework/ui/labels.hpp"
#include "monkey/platformer/platformer_pictures.hpp"
#include "monkey/platformer/platformer_screens.hpp"
#include "monkey/shared/result_buttons.hpp"
#include "services/particles/party.hpp"
#include "services/services.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace qdl::platformer {
namespace {

// The result screen's column, in points below the centre unless said otherwise.
constexpr double landscapeDrop = 25;      ///< of the column, where the screen is landscape
constexpr double landscapeTitleDrop = 50; ///< of the title, the same
// Negative, so the portrait stands above the centre: by 46 points in portrait and, with
// landscapeDrop added, by 21 in landscape.
constexpr double portraitDrop = -46;      ///< of the runner's portrait
constexpr double titleDrop = 90;          ///< below half the visible top, under the banner there
constexpr double scoreDrop = 20;
constexpr double bestDrop = 60; ///< and half the visible top's margin higher
constexpr double titleSize = 48;
constexpr double lineSize = 32;
constexpr double buttonsLift = 36; ///< of the result buttons above the visible bottom, beneath the column

TextStyle embossed(double size, Color color) {
    return {.font = Font::game, .size = size, .color = color, .emboss = Color::hex(0x2f2446)};
}

} // namespace

// The best is read again from the save file, so the comparison in create() doesn't depend on what
// the globals held before.
PlatformerOverScene::PlatformerOverScene(const SceneEntry& entry, const Context& context, Services& services)
    : Scene(entry), context_(context), services_(services), particles_(context.platform.cosmetic) {
    context.globals.hscore = savedBest(context);
}

// A value that isn't stored as an integer, be it absent, text or a fraction, counts as a best of
// 0.
int PlatformerOverScene::savedBest(const Context& context) {
    const auto& stored = context.saveFile.getSaveValue(bestKey(context));
    return stored.is_number_integer() ? stored.get<int>() : 0;
}

// The key holds the spelling of the app mode, so each mode has its own best. Changing the format
// would leave the bests already stored under the old key unread.
std::string PlatformerOverScene::bestKey(const Context& context) {
    return fmt::format("hscr_{}", spelling(context.build.APP_MODE));
}

void PlatformerOverScene::create() {
    const Screen& screen = context_.platform.screen;
    const Globals& globals = context_.globals;
    enterScene(context_, SceneKind::govr);
    context_.log.logEvent("enter_govr");
    services_.ads.showRandomFullscreenAd(AdMode::cache);
    services_.ads.showRandomBannerAd(BannerPosition::top);
    services_.ads.showRandomPopupAd(AdMode::show);
    // The score goes to the board whether or not it is a record.
    context_.boards.updateLocalLeaderboard(globals.gamemaster, globals.lldbid, context_.GM.usr_name, globals.score,
                                           ScoreOrder::large);
    // Added before the group, so that the portrait, texts and buttons lie over it.
    addBackdrop(context_, view());
    group_ = view()->make<Group>();
    // With a best of 120 and a score of 150, saveRecord() makes the best 150 before addTexts()
    // runs, so both lines show 150.
    if (isRecord())
        saveRecord();
    if (recordFlag_ == 1)
        celebrate();
    // confetti_ is set only by celebrate(), so the flag must be tested before it is dereferenced.
    context_.platform.enterFrame.add(*this, [this] {
        if (recordFlag_ != 1)
            return;
        swayParty(*confetti_, context_.platform.now());
        particles_.update();
    });
    addTexts();
    // Made once and captured by value below, since the button's callback can run long after
    // create() has returned.
    const std::string shareText = resultShareText(context_, fmt::format("{}", globals.score));
    addResultButtons(
        context_, services_, group_, [shareText] { return shareText; }, screen.DB - buttonsLift);
}

/// With the order "small" lower is better, and any score beats a best of 0.
bool PlatformerOverScene::isRecord() const {
    // An equal score is no record in either order, except 0 against 0 under "small". Under "large"
    // a first run that scores 0 isn't celebrated.
    const Globals& globals = context_.globals;
    if (globals.scoreorder == ScoreOrder::small)
        return globals.score < globals.hscore || globals.hscore == 0;
    return globals.score > globals.hscore;
}

// The best goes to two stores: the save file under the mode's key, which savedBest() reads, and
// the save box under the board's number. The flag set here starts the celebration and keeps its
// listener working.
void PlatformerOverScene::saveRecord() {
    Globals& globals = context_.globals;
    recordFlag_ = 1;
    context_.saveFile.setSaveValue(bestKey(context_), globals.score);
    globals.hscore = globals.score;
    context_.saveBox.hscr[globals.lldbid] = globals.score;
    context_.saveBox.save();
}

void PlatformerOverScene::celebrate() {
    context_.GM.taud.play("applause");
    confetti_ = startParty(particles_, group_, context_.platform.screen);
}

void PlatformerOverScene::addTexts() {
    const Screen& screen = context_.platform.screen;
    const Globals& globals = context_.globals;
    // In landscape the portrait moves down by 25 points and the title by 50, while the score and
    // best lines stay where they are.
    const double lower = context_.build.isLandscape() ? landscapeDrop : 0;
    const double titleLower = context_.build.isLandscape() ? landscapeTitleDrop : 0;
    const SheetCell face = context_.build.isPaid() ? portrait.inFile(2) : portrait;
    // APP_PLUS values of 0 and 1 both give the first picture; 3 gives the one two steps on.
    genImageQDL(context_, group_, face.plus((std::max(1, context_.build.APP_PLUS) - 1) * portraitEditionStep),
                {.at = {screen.DCX, screen.DCY + portraitDrop + lower}});
    genLabel(group_, context_.GM.tutmode, {screen.DCX, screen.DT - screen.OY / 2 + titleDrop + titleLower},
             embossed(titleSize, Color{1, 1, 0.65}));
    genLabel(group_, fmt::format("Score: {}", globals.score), {screen.DCX, screen.DCY + scoreDrop},
             embossed(lineSize, Color{1, 1, 0}));
    genLabel(group_, fmt::format("Best: {}", globals.hscore), {screen.DCX, screen.DCY + bestDrop - screen.OY / 2},
             embossed(lineSize, Color{1, 0, 0}));
}

// Saves once more on leaving, then takes down the banner that create() asked for and clears the
// particles.
void PlatformerOverScene::destroy() {
    context_.saveBox.save();
    services_.ads.removeBannerAd();
    particles_.cleanUp();
}

} // namespace qdl::platformer
