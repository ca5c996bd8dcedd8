/*
 * Sends touches, wheel turns and key gestures into the fake platform's input and checks who hears
 * them. A touch is offered to the objects under it from front to back, and what none of them
 * consumes reaches the listener on root, which logs "app". The tests read two logs: heard holds
 * names in the order of delivery, and phases holds the events of the buttons. Widgets that take a
 * finger keep it until it ends or is cancelled, which is why many tests give fingers their own
 * numbers.
 */
#include "fakes/fake_platform.hpp"
#include "platform/display/shape.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "platform/widgets/slider.hpp"
#include "platform/widgets/text_field.hpp"
#include "platform/widgets/widget_button.hpp"

#include <gmock/gmock.h>

namespace qdl::test {
namespace {

using enum TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

struct InputTest : testing::Test, FakePlatform {
    InputTest() {
        input.touchListeners.add(root, [this](const Touch&) { heard.emplace_back("app"); });
    }

    // Every shape made here is centred on (100, 100), so they overlap and the one made last is in
    // front. The return value of the handler decides whether the touch goes on to what lies
    // behind.
    Handle<Shape> listener(const std::string& name, bool consumes, Vec2 size = {20, 20}) {
        auto shape = root->makeAt<Shape>({100, 100}, rectOutline(size));
        shape->onTouch([=, this](const Touch&) { return heard.push_back(name), consumes; });
        return shape;
    }

    Handle<WidgetButton> button(const Handle<Group>& parent, Vec2 position) {
        auto made = parent->makeAt<WidgetButton>(position, "", 100, 100);
        made->onEvent = [this](TouchPhase phase) { phases.push_back(phase); };
        return made;
    }

    void drag(Vec2 from, Vec2 to) {
        input.touch(began, from);
        input.touch(moved, to);
        input.touch(ended, to);
    }

    Input& input = platform.input;
    std::vector<std::string> heard;
    std::vector<TouchPhase> phases;
};

TEST_F(InputTest, ATouchGoesFrontToBackUntilItIsConsumed) {
    listener("buried", true);
    // A fully transparent shape still takes touches, while an invisible one is passed over. This
    // one consumes the touch, so neither "buried" nor the app hears it.
    listener("back", true)->alpha = 0;
    listener("hidden", true)->isVisible = false;
    listener("front", false);
    input.touch(began, {100, 100});
    EXPECT_THAT(heard, ElementsAre("front", "back"));
}

TEST_F(InputTest, AFingerThatGoesDownAgainIsCancelledWhereItWas) {
    std::vector<std::pair<std::string, TouchPhase>> seen;
    for (const auto& [name, place] : {std::pair{"left", Vec2{100, 100}}, std::pair{"right", Vec2{300, 100}}})
        root->makeAt<Shape>(place, rectOutline({20, 20}))->onTouch([&seen, name](const Touch& touch) {
            return seen.emplace_back(name, touch.phase), false;
        });
    input.touch(began, {100, 100});
    // Both calls use the default finger. The second began has no end before it, so the cancel goes
    // to the first place before the new touch starts.
    input.touch(began, {300, 100});
    EXPECT_THAT(seen, ElementsAre(std::pair{"left", began}, std::pair{"left", cancelled}, std::pair{"right", began}));
}

TEST_F(InputTest, InsertingBringsToTheFront) {
    const auto first = listener("first", false);
    listener("second", false);
    // The shape is already a child of root, so inserting it again only moves it to the front.
    root->insert(first);
    input.touch(began, {100, 100});
    EXPECT_THAT(heard, ElementsAre("first", "second", "app"));
}

TEST_F(InputTest, TheHitAreaIsTheTransformedHalfOpenBox) {
    const auto shape = listener("box", true);
    shape->xScale = 2;
    // Scaled, the box spans 80 to 120 by 90 to 110. Its left and top edges belong to it, its right
    // and bottom edges do not. The size of the log, 0, 1 and 2 in turn, gives each touch a finger
    // of its own, so none cancels another.
    for (const Vec2 point : {Vec2{80, 90}, Vec2{120, 100}, Vec2{100, 110}})
        input.touch(began, point, static_cast<int>(heard.size()));
    shape->rotation = 90;
    // Turned by 90 degrees the box spans 90 to 110 by 80 to 120, so this point, outside it before,
    // is now inside.
    input.touch(began, {100, 115}, 9);
    EXPECT_THAT(heard, ElementsAre("box", "app", "app", "box"));
}

TEST_F(InputTest, TheFocusKeepsItsOwnFingerOnly) {
    button(root, {100, 100});
    input.touch(began, {100, 100}, 1);
    input.touch(began, {300, 300}, 2);
    // Finger 1 leaves the button, which reports a cancel, yet its move and end still go to the
    // button and not to the app. The one "app" is finger 2.
    input.touch(moved, {300, 300}, 1);
    input.touch(ended, {300, 300}, 1);
    EXPECT_THAT(phases, ElementsAre(began, cancelled));
    EXPECT_THAT(heard, ElementsAre("app"));
}

TEST_F(InputTest, AScrollViewTakesOverADragButNotATap) {
    const auto view = root->makeAt<ScrollView>({100, 100}, ScrollViewOptions{{200, 200}, Axis::horizontal});
    button(view->content(), {100, 100});
    button(view->content(), {300, 100});

    drag({300, 100}, {300, 100}); // The second button is clipped.
    // Only movement along the scroll axis counts: 10 points across, despite 30 down, is still a
    // tap, and 11 points makes a drag that cancels the button.
    drag({100, 100}, {90, 130});
    EXPECT_EQ(view->scrollPosition(), 0);
    drag({100, 100}, {89, 100});
    EXPECT_THAT(phases, ElementsAre(began, ended, began, cancelled));
    EXPECT_EQ(view->scrollPosition(), 11);

    input.wheel({100, 100}, 1000);
    // The second button ends at 350 in the content and the view is 200 wide, so scrolling stops at
    // 150.
    EXPECT_EQ(view->scrollPosition(), 150);
}

TEST_F(InputTest, ASecondFingerDoesNotTakeADragAway) {
    const auto view = root->makeAt<ScrollView>({100, 100}, ScrollViewOptions{{200, 200}, Axis::horizontal});
    button(view->content(), {100, 150});
    button(view->content(), {500, 150});
    input.touch(began, {100, 50});
    for (const Vec2 start : {Vec2{150, 50}, Vec2{100, 150}}) { // On the view itself, and on a button in it.
        input.touch(began, start, 1);
        input.touch(moved, start - Vec2{40, 0}, 1);
        input.touch(ended, start - Vec2{40, 0}, 1);
        EXPECT_EQ(view->scrollPosition(), 0);
    }
    // The first finger still owns the drag: 100 to 70 scrolls by 30, with nothing added by the
    // other finger's two attempts.
    input.touch(moved, {70, 50});
    EXPECT_EQ(view->scrollPosition(), 30);
}

TEST_F(InputTest, ATouchEndsWithASuspendAndGoesOnWithoutARemovedFocus) {
    const auto pressed = button(root, {100, 100});
    input.touch(began, {100, 100});
    platform.send(SystemEvent::applicationSuspend);
    EXPECT_THAT(phases, ElementsAre(began, cancelled));
    platform.send(SystemEvent::applicationResume);
    input.touch(began, {100, 100});
    pressed->remove();
    EXPECT_FALSE(pressed->hasFocus());
    // The removed button no longer holds the finger, so the end falls through to the app.
    input.touch(ended, {100, 100});
    EXPECT_THAT(heard, ElementsAre("app"));
}

TEST_F(InputTest, KeysPressNoButtonAndDoNothingUnderAModalLayer) {
    button(root, platform.screen.centre());
    input.keyGesture({});
    EXPECT_THAT(phases, IsEmpty());
    listener("modal", true, {800, 800});
    input.keyGesture({80, 0});
    // The button gets no press from a gesture at its place, and the consuming shape in front is
    // never heard.
    EXPECT_THAT(heard, ElementsAre("app", "app"));
}

TEST_F(InputTest, ASliderFollowsTheFingerToItsEnds) {
    const auto slider = root->makeAt<Slider>({200, 100}, SliderLook{{"", 256, 32}, 1, 2, {"", 32, 32}}, 200, 75);
    std::vector<int> values;
    slider->onChange = [&](int value) { values.push_back(value); };
    input.touch(began, {150, 100});
    input.touch(began, {200, 100}, 1); // A second finger does not take it away.
    input.touch(moved, {900, 0});
    input.touch(ended, {900, 0});
    // The track runs from 100 to 300, so x = 150 gives 25. Beyond the end the value is held at
    // 100, and the release reports it once more. The second finger would have given 50.
    EXPECT_THAT(values, ElementsAre(25, 100, 100));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(InputTest, ATextFieldEditsWholeCharactersWhileItHasTheKeyboard) {
    const auto field = root->makeAt<TextField>({100, 100}, TextFieldOptions{.longestText = 7});
    std::vector<EditPhase> reported;
    field->onInput = [&](EditPhase phase) { reported.push_back(phase); };
    tap({100, 100});
    // The limit counts UTF-8 bytes: a takes 1, ひ and つ take 3 each, which makes 7, so じ is dropped
    // whole. The line break is dropped too. Backspace then removes つ with all its bytes.
    input.focusedField()->type("a\nひつじ");
    input.focusedField()->backspace();
    tap({400, 300});

    EXPECT_EQ(field->text(), "aひ");
    EXPECT_FALSE(input.focusedField());
    EXPECT_THAT(reported, ElementsAre(EditPhase::began, EditPhase::editing, EditPhase::editing, EditPhase::ended));
}

} // namespace
} // namespace qdl::test
