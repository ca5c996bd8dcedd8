/*
 * Draws an alert as a box on a modal layer and reports the number of the button pressed. Texts and
 * buttons are stacked in a column first, since the height of the plate, the centring and the final
 * scale all depend on the finished column. A press removes the layer and then calls the alert's
 * callback, if its owner is still alive.
 */
#include "platform/device/alert_box.hpp"

#include "platform/device/device.hpp"
#include "platform/device/overlay.hpp"
#include "platform/display/stage.hpp"
#include "platform/display/text.hpp"
#include "platform/time/timeline.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace qdl {
namespace {

constexpr double innerWidth = 252;
constexpr double padding = 16;
constexpr double gap = 10;
constexpr double boxCorner = 16;
constexpr double screenMargin = 12;

constexpr double buttonHeight = 32;
constexpr double buttonTextSize = 15;
constexpr double buttonTextInset = 5; // Points on either side of a button's label.
constexpr double buttonRadius = 11;
constexpr double widestButton = 132;
constexpr std::size_t mostButtonsInRow = 2;
constexpr double pressedScale = 0.94;
constexpr Color buttonColor = Color::hex(0x55b2f5);

constexpr TextStyle titleStyle{.size = 18, .color = overlay::ink, .width = innerWidth};
constexpr TextStyle messageStyle{.size = 14, .color = Color::hex(0x75566b), .width = innerWidth};

constexpr double openingScale = 0.85;
constexpr Millis openingTime = 140ms;

/// Lays out the parts of the box from the top down.
class Column {
public:
    explicit Column(Handle<Group> group) : group_(std::move(group)) {}

    void addText(const std::string& text, const TextStyle& style) {
        if (text.empty())
            return;
        const auto label = group_->make<Text>(text, style);
        // The label is made before its row is taken, because its measured height decides that of
        // the row.
        label->y = takeRow(label->localBounds().height());
    }

    /// Returns the middle of the new row.
    double takeRow(double rowHeight) {
        // `next_` is where the following row starts, gap included. A first row of 32 moves it to
        // 42, and its middle is 42 - 10 - 16 = 16.
        next_ += rowHeight + gap;
        return next_ - gap - rowHeight / 2;
    }

    Group& group() const { return *group_; }
    // Leaves out the gap after the last row, so it holds only once a row has been taken.
    double height() const { return next_ - gap; }

private:
    Handle<Group> group_;
    double next_ = 0;
};

// Call this when the button has all its parts: its bounds are measured once, here, and later
// additions do not widen the area that reacts.
void listenForPress(Group& button, Callback onPress) {
    button.onTouch([&button, bounds = button.localBounds(), onPress = std::move(onPress)](const Touch& touch) {
        if (!button.claimFocus(touch))
            return true;
        button.setScale(1); // The finger is judged against the button at its full size.
        const bool isInside = bounds.contains(button.contentToLocal(touch.position));
        const bool isDown = touch.phase == TouchPhase::began || touch.phase == TouchPhase::moved;
        // A finger that slides off leaves the button at full size, and one that slides back
        // shrinks it again. Lifting it outside presses nothing.
        if (isDown && isInside)
            button.setScale(pressedScale);
        else if (touch.phase == TouchPhase::ended && isInside)
            onPress();
        // `onPress` may have removed the button's layer, so nothing touches the button after that
        // call.
        return true;
    });
}

Handle<Group> makeButton(Group& parent, Vec2 position, double width, const std::string& label) {
    auto button = parent.makeAt<Group>(position);
    button->make<Text>(label, TextStyle{.size = buttonTextSize,
                                        .width = width - 2 * buttonTextInset,
                                        .emboss = overlay::ink,
                                        .shrinksToFit = true});
    overlay::addPlate(*button, {width, buttonHeight}, buttonColor, buttonRadius);
    return button;
}

void addButtons(Column& column, const std::vector<std::string>& labels, const std::function<void(int)>& onButton) {
    const int count = static_cast<int>(labels.size());
    const bool isRow = labels.size() <= mostButtonsInRow;
    // Two buttons share the inner width with the gap between them: (252 + 10) / 2 - 10 = 121 each.
    // A single one would get 252 and is held to 132. Three or more are stacked at full width.
    const double width = isRow ? std::min(widestButton, (innerWidth + gap) / count - gap) : innerWidth;
    // Buttons side by side share one row, taken here; stacked ones each take their own in the
    // loop.
    const double rowY = isRow ? column.takeRow(buttonHeight) : 0;
    for (int number = 1; number <= count; ++number) {
        // Centres the buttons on x = 0: two of width 121 sit at -0.5 * 131 = -65.5 and at 65.5.
        const Vec2 position =
            isRow ? Vec2{(number - (count + 1) / 2.0) * (width + gap), rowY} : Vec2{0, column.takeRow(buttonHeight)};
        const auto button = makeButton(column.group(), position, width, labels[number - 1]);
        button->name = fmt::format("alert.{}", number);
        // The first button answers to confirm and the last to back, so a lone button answers to
        // both.
        button->shortcuts = {.back = number == count, .confirm = number == 1};
        listenForPress(*button, [onButton, number] { onButton(number); });
    }
}

} // namespace

void showAlertBox(Stage& stage, Timeline& timeline, const Alert& alert) {
    const auto layer = overlay::makeModalLayer(stage);
    const auto box = layer->make<Group>();

    Column column(box->make<Group>());
    column.addText(alert.title, titleStyle);
    column.addText(alert.message, messageStyle);
    // An alert without buttons gets those of a default Alert. The handler holds a copy of the
    // alert, as the caller's may be gone by the time of the press.
    addButtons(column, alert.buttons.empty() ? Alert().buttons : alert.buttons, [layer, alert](int button) {
        layer->remove();
        // The box has closed by now in either case; a dead owner only silences the callback.
        if (alert.onButton && alert.owner.isAlive())
            alert.onButton(button);
    });
    // The rows run down from 0, so moving them up by half their height centres them on the box.
    // That has to wait until the last row is in.
    column.group().y = -column.height() / 2;

    const Vec2 size{innerWidth + 2 * padding, column.height() + 2 * padding};
    overlay::addPlate(*box, size, overlay::paper, boxCorner);

    // A box too tall for the room between the margins is shrunk to fit, and a smaller one is never
    // enlarged: with 400 points of room, a height of 500 gives 0.8.
    const double scale = std::min(1.0, (stage.screen().DCH - 2 * screenMargin) / size.y);
    // The opening scale is a share of the final one, so a shrunken box grows into place too: from
    // 0.68 to 0.8 in that case.
    box->setScale(scale * openingScale);
    timeline.to(box, {.time = openingTime, .easing = Easing::outQuad, .xScale = scale, .yScale = scale});
}

} // namespace qdl
