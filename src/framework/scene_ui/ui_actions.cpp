// What the buttons of the scene UI do.

#include "framework/context.hpp"
#include "framework/dialogs/rate_request.hpp"
#include "framework/game_flow.hpp"
#include "framework/scene_ui/scene_ui.hpp"
#include "framework/volume.hpp"

#include <algorithm>

namespace qdl {
namespace {

using enum UiButtonId;

constexpr Millis languageFade = 10ms;
constexpr Vec2 rightPush{100, -20};
constexpr Vec2 leftPush{-100, -20};

/// What a tap logs, and the link that it opens.
struct Routine {
    // An empty event logs nothing, and a null link opens nothing, so a row may have either one or
    // both.
    UiButtonId id;
    std::string_view event;
    std::string Links::*link = nullptr;
};

// Ids without a row are passed over by runRoutine: the return button logs in abandonGame, for
// instance, and the promoted apps in openPromotedApp. Rows with a link have no case in onUIButton,
// so for them this table is the whole action.
constexpr std::array routines{
    Routine{pas, "game_pause"},
    Routine{rsm, "game_resume"},
    Routine{rst, "gameStart_retry"},
    Routine{hlp, "tap_help"},
    Routine{stn, "tap_settings"},
    Routine{crd, "tap_info"},
    Routine{ccl, "tap_hideSubInfo"},
    Routine{rat, "tap_rateApp"},
    Routine{language, "tap_language"},
    Routine{stt, "game_preparing"},
    Routine{hpg, "tap_webHP", &Links::lnk_hp},
    Routine{pfb, "tap_webFB", &Links::lnk_fb},
    Routine{ptt, "tap_webTT", &Links::lnk_tt},
    Routine{pwb, "tap_webWB", &Links::lnk_wb},
    Routine{sbg, "tap_webSmtBug", &Links::lnk_sbg},
    Routine{sgt, "tap_webSgst", &Links::lnk_sgt},
    Routine{vid, "", &Links::lnk_vid},
    Routine{trl, "", &Links::lnk_trl},
};

void runRoutine(const Context& context, UiButtonId id) {
    const auto* routine = std::ranges::find(routines, id, &Routine::id);
    if (routine == routines.end())
        return;
    // The link is a pointer to a member, so the address is read from GM at the tap and follows any
    // change made there.
    if (routine->link)
        context.platform.device.openURL(context.GM.*routine->link);
    if (!routine->event.empty())
        context.log.logEvent(routine->event);
}

void openPromotedApp(const Context& context, const PromotionRow& row) {
    context.platform.device.openURL(row.link);
    context.log.logEvent("adTap_gfQDL", {{"appName", row.app}});
}

/// The wide lists lack this app itself, for which their first row stands in.
void openWideCreative(const Context& context, const std::vector<PromotionRow>& list, AppCode app,
                      std::string_view event) {
    // Falling back to the first row needs a list that is not empty. The event names the wanted app
    // in both cases, whichever row gave the link.
    const auto row = std::ranges::find(list, app, &PromotionRow::app);
    context.platform.device.openURL((row == list.end() ? list.front() : *row).link);
    context.log.logEvent(event, {{"appName", app}});
}

void pushBody(const UiState& state, Vec2 force) {
    // Without a receiver in rmo the push is dropped.
    if (state.rmo)
        state.rmo(force);
}

void endLevel(GameFlags& flags, bool& request) {
    // Only the first end of a level counts: after a clear, a tap on fail finds lvdone already true
    // and raises nothing. The request itself is served by the next poll.
    if (!std::exchange(flags.lvdone, true))
        request = true;
}

} // namespace

void SceneUi::onUIButton(UiButtonId id) {
    // While the drawer slides out its buttons can still be seen and hit, and a second tap on
    // resume would run resume again. This test comes before the routine, so such a tap logs
    // nothing either. In a menu no drawer is built, so holds is false and the tap goes on.
    if (sideMenu_.holds(*buttons_[id]) && !sideMenu_.isOpen())
        return;
    runRoutine(context_, id);
    GameModel& GM = context_.GM;
    switch (id) {
    case pas: return setPauseState(PauseState::pause);
    case rsm: return setPauseState(PauseState::resume);
    case rst: return restartGame(context_);
    // The order matters: the pause must be ended and quickStart cleared before the menu takes
    // over.
    case rtn: abandonGame(); return goToMenu(context_);
    case hlp: return togglePanel(Panel::help);
    case stn: return togglePanel(Panel::settings);
    case crd: return togglePanel(Panel::credits);
    case ccl: return closePanel();
    case msc: return toggleMute(GM.mscmute);
    case sfx: return toggleMute(GM.sfxmute);
    case rat: return rateApp(context_);
    // promoted uses at(), so a missing row throws instead of reading past the end of the list.
    case gf1: return openPromotedApp(context_, panels_.promoted(0));
    case gf2: return openPromotedApp(context_, panels_.promoted(1));
    case gf3: return openPromotedApp(context_, panels_.promoted(2));
    case clr: return endLevel(GM, GM.doShowClear);
    case fel: return endLevel(GM, GM.doShowFail);
    case language: return chooseLanguage();
    case stt: return crossFadeTo(context_, GM.scnstt, leavingTime);
    case adl: return openWideCreative(context_, GM.lnk_tadL, panels_.largeRow().app, "adTap_fsQDL");
    case adb: return openWideCreative(context_, GM.lnk_tadB, panels_.bannerRow().app, "adTap_bnQDL");
    case r: return pushBody(GM, rightPush);
    case l: return pushBody(GM, leftPush);
    default: return;
    }
}

void SceneUi::togglePanel(Panel panel) {
    // A second tap on the same button closes its panel; a tap for another panel replaces the open
    // one, as open closes the rest first.
    if (panels_.isOpen(panel))
        panels_.close();
    else
        panels_.open(panel);
    // In play the backdrop belongs to the pause menu, which stays open under a panel, so only a
    // menu ties it to the panel.
    if (mode_ == UiMode::menu)
        backdrop_->isVisible = panels_.isOpen(panel);
}

void SceneUi::closePanel() {
    panels_.close();
    if (mode_ == UiMode::menu)
        backdrop_->isVisible = false;
}

void SceneUi::toggleMute(bool& isMuted) {
    // isMuted refers to the flag in GM itself, and the marks are drawn from that flag, so it has
    // to flip first.
    isMuted = !isMuted;
    panels_.refreshMuteMarks();
    tglAudio(context_);
}

/// Leaves nothing paused, and nothing for the menu to start by itself.
void SceneUi::abandonGame() {
    context_.log.logEvent("game_returnMenu");
    resumeGame(context_);
    context_.GM.quickStart.reset();
}

void SceneUi::chooseLanguage() {
    // From a menu there is no game to give up, so neither the return event nor the resume is
    // wanted.
    if (mode_ == UiMode::play)
        abandonGame();
    // The flag lives in GM and not in the panel, so it would stay set after this scene's panels
    // are gone.
    context_.GM.stnshow = false;
    context_.platform.scenes.gotoScene(context_.GM.scnstn,
                                       {SceneEffect::fade, languageFade, {{"setting", "lanSelect"}}});
}

} // namespace qdl
