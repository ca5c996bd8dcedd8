/*
 * Feeds a frame pacer with made-up clock times and a window's controls with hand-made SDL events,
 * and checks the frames and touches that come out. The controls tests stand on a fake platform: an
 * event goes to `controls`, which turns it into touches on the platform's input, and a listener on
 * the root keeps those that reach it. A button that answers true to a touch keeps it from that
 * listener.
 */
#include "desktop/window/controls.hpp"
#include "desktop/window/frame_pacer.hpp"
#include "desktop/window/window.hpp"
#include "fakes/fake_platform.hpp"
#include "platform/display/shape.hpp"
#include "platform/widgets/text_field.hpp"

#include <gtest/gtest.h>

namespace qdl::test {
namespace {

TEST(FramePacerTest, SixtyFramesASecondOnAnyMonitorAndAStallIsDropped) {
    // The times count from the start. At 20 Hz a refresh comes every 50 ms and must yield 3
    // frames; at 144 Hz most refreshes yield none.
    for (const int hertz : {20, 50, 60, 144}) {
        FramePacer pacer(1ms);
        int frames = 0;
        for (int refresh = 1; refresh <= 10 * hertz; ++refresh)
            frames += pacer.takeDueFrames(Millis(1000.0 * refresh / hertz));
        EXPECT_EQ(frames, 600) << hertz;

        // The jump from 10 s to 60 s would owe 3000 frames. The pacer hands out its limit and
        // forgets the rest, so one frame time later just 1 is due.
        EXPECT_EQ(pacer.takeDueFrames(60s), FramePacer::mostFramesAtOnce);
        EXPECT_EQ(pacer.takeDueFrames(60s + frameTime), 1);
    }
}

/// The window has been stretched: the content is doubled, and lies 100 from the left.
struct ControlsTest : testing::Test, FakePlatform {
    ControlsTest() {
        platform.input.touchListeners.add(root, [this](const Touch& touch) { touches.push_back(touch); });
    }

    void press(SDL_Keycode key) {
        controls.handle({.key = {.type = SDL_KEYDOWN, .keysym = {SDL_GetScancodeFromKey(key), key}}});
    }

    // The content of 480 x 320, doubled, takes 960 of the 1160 pixels, which leaves (1160 - 960) /
    // 2 = 100 on either side.
    Window window{{.size = {1160, 640}, .isOffscreen = true}};
    Controls controls{window, platform.screen, platform.input};
    std::vector<Touch> touches;
};

TEST_F(ControlsTest, OnlyTheLeftButtonIsAFinger) {
    controls.handle({.motion = {.type = SDL_MOUSEMOTION, .x = 200, .y = 200}});
    controls.handle({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED}});
    controls.handle(
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 120, .y = 40}});
    controls.handle({.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = 1060, .y = 640}});

    ASSERT_EQ(touches.size(), 2);
    // Window pixels become content units: (120 - 100) / 2 = 10 and 40 / 2 = 20. A drag keeps the
    // start of its press.
    EXPECT_EQ(touches[1].start, (Vec2{10, 20}));
    EXPECT_EQ(touches[1].position, (Vec2{480, 320}));
}

TEST_F(ControlsTest, KeysSteerUnlessAFieldOrItsInputMethodHasThem) {
    press(SDLK_a);
    ASSERT_FALSE(touches.empty());
    EXPECT_EQ(touches.back().position - touches.back().start, (Vec2{-80, 0}));
    touches.clear();

    const auto field = root->make<TextField>();
    field->takeKeyboard();
    controls.followTextField();
    EXPECT_TRUE(SDL_IsTextInputActive());
    press(SDLK_a);
    controls.handle({.text = {.type = SDL_TEXTINPUT, .text = "a"}});
    // While this composition is open, Backspace and Return belong to the input method. Once the
    // text is committed they reach the field: the first removes 毛, the second ends the typing.
    controls.handle({.edit = {.type = SDL_TEXTEDITING, .text = "ひつじ"}});
    press(SDLK_BACKSPACE);
    press(SDLK_RETURN);
    controls.handle({.text = {.type = SDL_TEXTINPUT, .text = "羊毛"}});
    press(SDLK_BACKSPACE);
    press(SDLK_RETURN);
    controls.followTextField();

    EXPECT_EQ(field->text(), "a羊");
    EXPECT_TRUE(touches.empty());
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(ControlsTest, EscapeEnterAndSpaceUnderADialogPressItsButtons) {
    std::vector<std::string> pressed;
    const auto addButton = [&](const char* name, Vec2 at, Shortcuts shortcuts) {
        const auto button = root->makeAt<Shape>(at, rectOutline({40, 40}));
        button->shortcuts = shortcuts;
        button->onTouch([&pressed, name](const Touch& touch) {
            if (touch.phase == TouchPhase::ended)
                pressed.emplace_back(name);
            return true;
        });
    };
    addButton("pause", {20, 20}, {.back = true});
    press(SDLK_SPACE);
    press(SDLK_ESCAPE);
    press(SDLK_RETURN);
    EXPECT_EQ(pressed, std::vector<std::string>{"pause"});
    EXPECT_EQ(touches.size(), 2U) << "Space taps the field";

    // The veil covers the screen and takes the touches, so Escape can no longer press "pause"
    // beneath it and goes to "ok" on top.
    const auto veil = root->makeAt<Shape>(platform.screen.centre(), rectOutline({2000, 2000}));
    veil->onTouch([](const Touch&) { return true; });
    addButton("ok", {300, 200}, {.back = true, .confirm = true});
    pressed.clear();
    touches.clear();
    for (const SDL_Keycode key : {SDLK_SPACE, SDLK_KP_ENTER, SDLK_ESCAPE})
        press(key);
    EXPECT_EQ(pressed, (std::vector<std::string>{"ok", "ok", "ok"}));
    EXPECT_TRUE(touches.empty());
}

} // namespace
} // namespace qdl::test
