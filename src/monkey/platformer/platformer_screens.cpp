/*
 * Holds the scenes on either side of a platformer run. The menu resets the shared globals, shows
 * the title card and moves on to play by itself. The game-over scene reads the score and its order
 * back from those globals, records a new best and lays out the result. Within it the record check
 * must come before the texts and after the constructor has loaded the stored best.
 */
#include "monkey/platformer/platformer_screens.hpp"

#include "framework/context.hpp"
#include "framework/game_flow.hpp"
#include "framework/ui/images.hpp"
#include "framework/ui/labels.hpp"
#include "framework/util/text_format.hpp"
#include "monkey/platformer/platformer_pictures.hpp"
#include "monkey/shared/result_buttons.hpp"
#include "services/particles/particle_kinds.hpp"
#include "services/services.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace qdl::platformer {
namespace {

// The emitter is created, given its particles and later turned under this one name, so all three
// places must use the same key.
constexpr std::string_view confetti = "E1";
constexpr int board = 1; ///< the game's one local board

// Anything but a stored integer reads as 0, which isRecord() treats as "no best yet" under the
// order "small".
int savedBest(const Context& context) {
    const auto& stored = context.saveFile.getSaveValue(PlatformerOverScene::bestKey(context));
    return stored.is_number_integer() ? stored.get<int>() : 0;
}

TextStyle embossed(double size, Color color) {
    return {.font = Font::game, .size = size, .color = color, .emboss = Color::hex(0x2f2446)};
}

} // namespace

// The score is cleared and the best loaded here, before play begins; the board number set here is
// used later for the leaderboard and as the index into the save box's bests.
PlatformerMenuScene::PlatformerMenuScene(const SceneEntry& entry, const Context& context, Services& services)
    : Scene(entry), context_(context), services_(services) {
    Globals& globals = context.globals;
    globals.gamemaster = AppCode::YRBlia;
    globals.score = 0;
    globals.hscore = savedBest(context);
    globals.lldbid = board;
    context.GM.tutmode = std::string(context.build.identity.name); // the game-over screen's title
}

void PlatformerMenuScene::create() {
    enterScene(context_, SceneKind::menu);
    context_.log.logEvent("enter_menu");
    addTitleCard(context_, view());
    // Asked for as soon as the card is drawn, so the menu goes on to play without any input.
    context_.platform.scenes.gotoScene(context_.GM.scngp, {SceneEffect::crossFade, leavingTime});
}

// The phases other than "will" are ignored, so the ads aren't requested again when the same
// showing moves on.
void PlatformerMenuScene::show(ScenePhase phase) {
    if (phase != ScenePhase::will)
        return;
    services_.ads.showRandomFullscreenAd(AdMode::show);
    services_.ads.showRandomPopupAd(AdMode::cache);
}

PlatformerOverScene::PlatformerOverScene(const SceneEntry& entry, const Context& context, Services& services)
    : Scene(entry), context_(context), services_(services), particles_(context.platform.cosmetic) {
    context.globals.hscore = savedBest(context);
}

// Shared by reading and saving, so the two can't drift apart. It is distinct for each spelling of
// the app mode.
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
    // Runs before the record check and for every result, so a score below the best is passed to
    // the board as well.
    context_.boards.updateLocalLeaderboard(globals.gamemaster, globals.lldbid, context_.GM.usr_name, globals.score,
                                           ScoreOrder::large);
    addBackdrop(context_, view());
    // Holds the portrait, texts, buttons and confetti, above the backdrop added just before.
    group_ = view()->make<Group>();
    if (isRecord())
        saveRecord();
    // The flag is raised in saveRecord(), so without a record no emitter is created and the frame
    // listener below has to return early.
    if (recordFlag_ == 1)
        celebrate();
    context_.platform.enterFrame.add(*this, [this] {
        if (recordFlag_ != 1)
            return;
        // The cosine swings the emitter between 155 and 205 degrees around its starting 180. One
        // full sway takes 2π times 300, about 1885 counts of the clock.
        particles_.emitter(std::string(confetti))->rotation =
            180 + 25 * std::cos(context_.platform.now().count() / 300);
        particles_.update();
    });
    addTexts();
    // Takes the first share text and puts the score in place of the word SCORE. The list may be
    // empty, so it is tested before its first entry is read.
    const std::string shareText =
        replaceText(context_.GM.monkeyShareTexts.empty() ? "" : context_.GM.monkeyShareTexts[0], "SCORE",
                    fmt::format("{}", globals.score));
    addResultButtons(
        context_, services_, group_, [shareText] { return shareText; }, screen.DB - 36);
}

/// With the order "small" lower is better, and any score beats a best of 0.
bool PlatformerOverScene::isRecord() const {
    // With a best of 40, a score of 41 is a record under "large", and 39 is one under "small". A
    // tie of 40 is one under neither.
    const Globals& globals = context_.globals;
    if (globals.scoreorder == ScoreOrder::small)
        return globals.score < globals.hscore || globals.hscore == 0;
    return globals.score > globals.hscore;
}

// Updates the globals along with both stores, so the "Best" line written afterwards shows the new
// score.
void PlatformerOverScene::saveRecord() {
    Globals& globals = context_.globals;
    recordFlag_ = 1;
    context_.saveFile.setSaveValue(bestKey(context_), globals.score);
    globals.hscore = globals.score;
    context_.saveBox.hscr[globals.lldbid] = globals.score;
    context_.saveBox.save();
}

// The order of the steps matters: the party particles are generated and the emitter created before
// attach() joins them by name, and the emitter is started last.
void PlatformerOverScene::celebrate() {
    const Screen& screen = context_.platform.screen;
    context_.GM.taud.play("applause");
    genYRBliaParticle(particles_, ParticleKind::party);
    const auto emitter = particles_.createEmitter(std::string(confetti), group_);
    emitter->setPosition({screen.DCX, screen.DT});
    emitter->rotation = 180;
    emitter->emissionShape = {{100, 45}, {100, 135}};
    particles_.attach(std::string(confetti), "party", {.rate = 6, .duration = 3000ms, .delay = 100ms});
    emitter->start(false);
}

void PlatformerOverScene::addTexts() {
    const Screen& screen = context_.platform.screen;
    const Globals& globals = context_.globals;
    const double lower = context_.build.isLandscape() ? 25 : 0;
    const double titleLower = context_.build.isLandscape() ? 50 : 0;
    // The paid edition takes its portrait from file 2, the others from the sheet's own file.
    const SheetCell face = context_.build.isPaid() ? portrait.inFile(2) : portrait;
    // The editions lie 36 cells apart, counted from 1: an APP_PLUS of 3 gives (3 - 1) * 36, so 72
    // cells on. The max keeps a value of 0 from stepping back before the first cell.
    genImageQDL(context_, group_, face.plus((std::max(1, context_.build.APP_PLUS) - 1) * 36),
                {.at = {screen.DCX, screen.DCY - 46 + lower}});
    // Below the banner at the top of the screen.
    genLabel(group_, context_.GM.tutmode, {screen.DCX, screen.DT - screen.OY / 2 + 90 + titleLower},
             embossed(48, Color{1, 1, 0.65}));
    genLabel(group_, fmt::format("Score: {}", globals.score), {screen.DCX, screen.DCY + 20},
             embossed(32, Color{1, 1, 0}));
    genLabel(group_, fmt::format("Best: {}", globals.hscore), {screen.DCX, screen.DCY + 60 - screen.OY / 2},
             embossed(32, Color{1, 0, 0}));
}

// Undoes what create() set up outside the view, the banner and the particles, after saving the
// box.
void PlatformerOverScene::destroy() {
    context_.saveBox.save();
    services_.ads.removeBannerAd();
    particles_.cleanUp();
}

} // namespace qdl::platformer
