/*
 * Checks what the back and confirm shortcuts reach: the play scene, an open panel or the topmost
 * dialog. The Keys fixture sends a shortcut through the input and then runs frames so that its
 * effect can be seen. Two further tests cover an alert of the device and the pause that a suspend
 * brings. Dialogs report their answer through a trigger or a callback, numbered from 1 in the
 * order of the buttons.
 */
#include "framework/dialogs/message.hpp"
#include "framework/stand_in_app.hpp"

#include <gmock/gmock.h>

namespace qdl::test {
namespace {

struct Keys : testing::Test {
    // Runs two frames after the key, so that callers can check the result straight away.
    void press(Shortcut shortcut) {
        app.platform().input.press(shortcut);
        app.frames(2);
    }

    StandInApp app;
};

// Back undoes one layer at a time: it opens the pause menu, then closes only the settings and
// keeps the menu, and at last starts the countdown, whose first step is "3".
TEST_F(Keys, EscapePausesThenClosesTheOpenPanelThenGoesOn) {
    app.enter(app.GM().scngp);
    press(Shortcut::back);
    EXPECT_TRUE(app.GM().pausing && app.GM().ads_show);

    app.tap("stn");
    press(Shortcut::back);
    EXPECT_FALSE(app.GM().stnshow || app.canTap("rat"));
    EXPECT_TRUE(app.canTap("rsm"));

    press(Shortcut::back);
    EXPECT_TRUE(app.shows("3"));
}

TEST_F(Keys, TheSettingsOfTheMenuCloseWithTheirOwnButton) {
    app.tap("stn");
    ASSERT_TRUE(app.canTap("slider.bgm"));
    app.tap("ccl");
    EXPECT_FALSE(app.canTap("slider.bgm") || app.canTap("ccl"));
    EXPECT_TRUE(app.canTap("stn"));
    // Closing must also take away the modal layer, or the buttons beneath would stay out of reach
    // although they are drawn.
    EXPECT_FALSE(app.platform().input.isUnderModalLayer());
}

TEST_F(Keys, EnterPressesTheMainButtonOfAMessageAndEscapeTheLast) {
    // Confirm answers with button 1 and back with the last, here 3. Only the first pair names its
    // type; the second takes it over. A new trigger is made for each round, so no answer carries
    // over.
    for (const auto& [shortcut, answer] : {std::pair{Shortcut::confirm, 1}, {Shortcut::back, 3}}) {
        MessageTrigger trigger;
        showQDLMessage(app.context(), {.group = app.platform().stage.root(),
                                       .ttl = "Title",
                                       .msg = "Text",
                                       .btntxt = {"Yes", "Later", "No"},
                                       .trigger = &trigger});
        app.frames(1);
        press(shortcut);
        EXPECT_EQ(trigger, answer);
        EXPECT_FALSE(app.canTap("message.1"));
    }
}

// The play scene listens for back as well. The alert on top must take the key alone, so its button
// answers 1 and the game stays unpaused.
TEST_F(Keys, ABackButtonUnderADialogIsNotPressed) {
    app.enter(app.GM().scngp);
    MessageTrigger trigger;
    showQDLAlert(app.context(), {.group = app.platform().stage.root(), .ttl = "Title", .trigger = &trigger});
    app.frames(1);
    press(Shortcut::back);
    EXPECT_EQ(trigger, 1);
    EXPECT_FALSE(app.GM().pausing);
}

TEST(DeviceAlert, StandsInTheFrameOfAllDialogsAndTellsWhichButton) {
    StandInApp app;
    // Empty until a button is pressed, so a callback that does not come differs from any button
    // number.
    std::optional<int> answer;
    app.platform().device.showAlert({.title = "Connection Failed",
                                     .message = "Please try again.",
                                     .buttons = {"OK", "Later"},
                                     .owner = *app.platform().stage.root(),
                                     .onButton = [&](int button) { answer = button; }});
    app.frames(1);
    EXPECT_TRUE(app.shows("Connection Failed") && app.canTap("alert.1"));
    // Building the alert must not ask for a resource that does not exist.
    EXPECT_THAT(app.state().missing, testing::IsEmpty());
    app.tap("alert.2");
    EXPECT_EQ(answer, 2);
    EXPECT_FALSE(app.canTap("alert.1"));
}

TEST(Suspend, ShowsThePauseMenuBeforeAnotherFramePasses) {
    StandInApp app;
    app.enter(app.GM().scngp);
    // Suspending runs no frame, so the pause must be set while the suspend event is handled. A
    // pause left to the next poll would come too late.
    const long frame = app.frame();
    app.suspend();
    EXPECT_EQ(app.frame(), frame);
    EXPECT_TRUE(app.GM().pausing);
    app.resume();
    EXPECT_TRUE(app.canTap("rsm") && app.canTap("rtn"));
    app.frames(10);
    EXPECT_TRUE(app.GM().pausing);
}

} // namespace
} // namespace qdl::test
