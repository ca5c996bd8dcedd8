/*
 * Joins the buttons, panels, side menu and countdown into one group on top of a scene and decides
 * when each is shown. Control comes in by two ways: a tap reaches onUIButton through the callback
 * given to buttons_, and a flag raised in GM is picked up by the poll. Both can end in
 * setPauseState, which branches to pause, resume or level end. newUI is the way in, as it stops
 * the former poll and resets lvdone before the new group is made.
 */
#include "framework/scene_ui/scene_ui.hpp"

#include "framework/context.hpp"
#include "framework/game_flow.hpp"
#include "framework/reminders.hpp"
#include "framework/rewards/rewards.hpp"
#include "framework/ui/images.hpp"
#include "framework/ui/labels.hpp"

namespace qdl {
namespace {

constexpr Millis pollInterval = 60ms;
constexpr Vec2 pauseInset{20, 24}; ///< from the top left corner
constexpr double pauseAlpha = 0.5;
constexpr Vec2 cornerInset{32, 32}; ///< from the bottom right corner
constexpr double cornerPitch = 52;
constexpr double levelEndRowY = 260;
constexpr double levelEndPitch = 80;
constexpr double debugTextSize = 24;

} // namespace

SceneUi::SceneUi(const Context& context, UiMode mode)
    : context_(context), mode_(mode), buttons_(context, [this](UiButtonId id) { onUIButton(id); }), panels_(context),
      sideMenu_(context), countdown_(context) {}

void SceneUi::onAdded() {
    // The backdrop goes in first and the panels after it, so that it darkens the scene and not the
    // controls.
    backdrop_ = genLayerBlack(context_, self());
    backdrop_->isVisible = false;
    panels_.build(self(), buttons_, mode_);
    if (mode_ == UiMode::menu)
        addCornerButtons();
    else
        addPauseControls();
    addDebugAids();
    poll_ = context_.platform.plain.every(*this, pollInterval, [this] { pollUI(); });
}

void SceneUi::addCornerButtons() {
    const Screen& screen = context_.platform.screen;
    const Vec2 corner = Vec2{screen.DR, screen.DB} - cornerInset;
    // The info button stands one step from the settings button in the corner: 52 above it in
    // landscape, 52 to its left in portrait.
    const Vec2 step = context_.build.isLandscape() ? Vec2{0, cornerPitch} : Vec2{cornerPitch, 0};
    buttons_.add(self(), UiButtonId::stn, corner);
    buttons_.add(self(), UiButtonId::crd, corner - step);
}

void SceneUi::addPauseControls() {
    const Screen& screen = context_.platform.screen;
    const Vec2 corner{screen.DL + context_.GM.uipasox, screen.DT + context_.GM.uipasoy};
    buttons_.add(self(), UiButtonId::pas, corner + pauseInset)->alpha = pauseAlpha;
    sideMenu_.build(self(), buttons_);
    // The side menu was added after the panels, so the frame has to be lifted over it again.
    panels_.frame()->toFront(); // Escape closes an open panel before it leaves the pause.
}

void SceneUi::addDebugAids() {
    const Screen& screen = context_.platform.screen;
    const Vec2 corner{screen.DL + cornerInset.x, screen.DB - cornerInset.y};
    if (context_.build.debug.DEBUG_ShowFPS)
        frameRate_ = genLabel(self(), "", corner, {.size = debugTextSize});
    if (context_.build.debug.DEBUG_ClearFail) {
        buttons_.add(self(), UiButtonId::clr, corner + Vec2{2 * cornerPitch, 0});
        buttons_.add(self(), UiButtonId::fel, corner + Vec2{3 * cornerPitch, 0});
    }
}

void SceneUi::setPauseState(PauseState state, bool isAtOnce) {
    // Every state hides the pause button, and resume does not bring it back; showPauseButton does.
    // The button exists only in play, so a menu must not come here.
    buttons_[UiButtonId::pas]->isVisible = false;
    switch (state) {
    case PauseState::pause: return pause(isAtOnce);
    case PauseState::resume: return resume();
    case PauseState::clear: return showLevelEnd(true);
    case PauseState::fail: return showLevelEnd(false);
    }
}

void SceneUi::showPauseButton() {
    // Once the level is done the button stays hidden, even if a caller asks for it after the end.
    buttons_[UiButtonId::pas]->isVisible = !context_.GM.lvdone;
}

void SceneUi::pause(bool isAtOnce) {
    // A countdown still running would call resumeGame behind the open pause menu, so it has to go
    // first.
    countdown_.cancel();
    pauseGame(context_);
    context_.GM.taud.play("click");
    backdrop_->isVisible = true;
    sideMenu_.slideMenuIn(isAtOnce);
    if (context_.platform.cosmetic.chance(context_.GM.rshwadi))
        panels_.open(Panel::promotion);
}

void SceneUi::resume() {
    backdrop_->isVisible = false;
    sideMenu_.slideMenuOut();
    panels_.close();
    // With the countdown the game stays paused here, and ResumeCountdown calls resumeGame itself
    // at its end. Otherwise it goes on at once, while the drawer is still sliding out.
    if (context_.GM.rsmtype == ResumeType::countdown)
        countdown_.start(self());
    else
        resumeGame(context_);
}

void SceneUi::showLevelEnd(bool hasNext) {
    panels_.showBareFrame();
    // The level end offers its own three ways on, so the bare frame must not be closable.
    buttons_[UiButtonId::ccl]->isVisible = false;
    // The row is centred on the frame: retry at 80 to the left, the return button in the middle,
    // next at 80 to the right. After a fail the right place is left empty.
    Vec2 place{panels_.frame()->x - levelEndPitch, levelEndRowY};
    for (const UiButtonId id : {UiButtonId::rst, UiButtonId::rtn, UiButtonId::nxt}) {
        // These buttons stand in the drawer, which is hidden or closed at this point. Moving them
        // into this group makes them visible, and SideMenu::holds no longer claims them, so
        // onUIButton lets their taps through.
        insert(buttons_[id]);
        buttons_[id]->setPosition(place);
        place.x += levelEndPitch;
    }
    buttons_[UiButtonId::nxt]->isVisible = hasNext;
}

void SceneUi::pollUI() {
    serveRequest();
    if (frameRate_)
        frameRate_->setNumber(context_.clock.FPS_Debug);
    if (context_.GM.lvdone)
        buttons_[UiButtonId::pas]->isVisible = false;
    if (context_.GM.cur_scn == SceneKind::menu) {
        pollVideoReward(context_);
        pollReminderAnswer(context_);
    }
}

void SceneUi::serveRequestAtOnce() {
    serveRequest(true);
}

/// One a tick. A menu has nothing to pause or end, so it drops what the scene before it has left.
void SceneUi::serveRequest(bool isAtOnce) {
    using Request = std::pair<bool GameFlags::*, PauseState>;
    constexpr std::array requests{Request{&GameFlags::doShowPause, PauseState::pause},
                                  Request{&GameFlags::doShowClear, PauseState::clear},
                                  Request{&GameFlags::doShowFail, PauseState::fail}};
    // The exchange stands before the mode test, so a menu clears all three flags in one pass. In
    // play the return leaves later flags for the next tick: if pause and clear are both set, the
    // pause comes first and the level end follows one poll later.
    for (const auto& [flag, state] : requests)
        if (std::exchange(context_.GM.*flag, false) && mode_ == UiMode::play)
            return setPauseState(state, isAtOnce);
}

Handle<SceneUi> newUI(const Context& context, const Handle<Group>& parent, UiMode mode) {
    // The old poll stops before lvdone is reset, and lvdone is reset before the new poll starts; a
    // value left true would hide the new pause button and make endLevel ignore its request.
    removeUI(context);
    context.GM.lvdone = false;
    return context.framework.sceneUi = parent->make<SceneUi>(context, mode);
}

void removeUI(const Context& context) {
    if (const auto& sceneUi = context.framework.sceneUi)
        sceneUi->stopPoll();
}

} // namespace qdl
