#pragma once

#include "framework/scene_ui/panels.hpp"
#include "framework/scene_ui/resume_countdown.hpp"
#include "framework/scene_ui/side_menu.hpp"
#include "platform/base/ticket.hpp"
#include "platform/display/shape.hpp"

namespace qdl {

enum class PauseState { pause, resume, clear, fail };

/// What every menu and play scene has on top: the pause button, the side menu and the panels. It also runs the poll
/// that turns the requests in `GM` into actions. All of it ends with the group.
class SceneUi : public Group {
public:
    SceneUi(const Context& context, UiMode mode);

    /// Does what a tap on that button does.
    void onUIButton(UiButtonId id);
    /// `isAtOnce` shows the pause menu without its slide.
    void setPauseState(PauseState state, bool isAtOnce = false);
    void showPauseButton();
    void stopPoll() { poll_.cancel(); }
    /// Serves a request of `GM` without waiting for the poll, and shows the pause menu without its slide: the app is
    /// being suspended, and its clock stands still until it comes back.
    void serveRequestAtOnce();

private:
    void onAdded() override;
    Handle<Group> self() { return handleOf<Group>(*this); }
    void addCornerButtons();
    void addPauseControls();
    void addDebugAids();

    void togglePanel(Panel panel);
    void closePanel();
    void toggleMute(bool& isMuted);
    void abandonGame();
    void chooseLanguage();

    void pause(bool isAtOnce = false);
    void resume();
    void showLevelEnd(bool hasNext);

    void pollUI();
    void serveRequest(bool isAtOnce = false);

    const Context& context_;
    const UiMode mode_;
    UiButtons buttons_;
    Panels panels_;
    SideMenu sideMenu_;
    ResumeCountdown countdown_;
    Handle<Shape> backdrop_;
    Handle<Text> frameRate_;
    Ticket poll_;
};

/// Builds the scene UI in `parent`, once in a scene's create, and stops the poll of the one before.
/// Set the pause button's offsets in `GM` first.
Handle<SceneUi> newUI(const Context& context, const Handle<Group>& parent, UiMode mode = UiMode::play);

/// Stops the poll before its scene ends.
void removeUI(const Context& context);

} // namespace qdl
