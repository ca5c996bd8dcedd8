/*
 * Turns raw touches into presses and releases of a button. A press takes the focus and runs
 * `touchBegan`; a release gives it up and runs `touchEnded` if the finger's position allows.
 * `showPressed` passes changes of the visible state to `feedback`, which the factories below fill
 * with effect, sound and caption scaling.
 */
#include "framework/ui/button.hpp"

#include "framework/context.hpp"
#include "framework/ui/effects.hpp"
#include "framework/ui/labels.hpp"
#include "platform/widgets/scroll_view.hpp"

namespace qdl {
namespace {

constexpr double captionShare = 0.82; ///< of the button's width

/// Runs a copy, as a handler may replace itself.
void run(Callback handler) {
    if (handler)
        handler();
}

} // namespace

void Button::onAdded() {
    Sprite::onAdded();
    onTouch([this](const Touch& touch) { return handle(touch); });
}

// The factories' `feedback` holds a handle to this very button, so clearing it lets go of that
// reference.
void Button::onFreed() {
    touchBegan = touchEnded = nullptr;
    feedback = nullptr;
}

bool Button::handle(const Touch& touch) {
    if (touch.phase == TouchPhase::began) {
        if (!hasFocus()) // A second finger must not press it deeper.
            press(touch);
        return true;
    }
    if (!hasFocus(touch))
        return false;
    // Outside a scroll view, sliding off releases at once and counts as a tap. Inside one, the
    // button stays pressed until the finger lifts or the touch is cancelled.
    if (touch.phase != TouchPhase::moved || (actsOnSlideOff() && !contentBounds().contains(touch.position)))
        release(touch);
    return true;
}

/// In a scroll view, a finger that slides off is starting a drag.
bool Button::actsOnSlideOff() {
    return !scrollViewAround(handleOf(*this));
}

void Button::press(const Touch& touch) {
    takeFocus(touch);
    // Read before `touchBegan` runs, as that handler may change the handlers. A button with
    // neither of them takes the focus but shows no press.
    const bool hasHandler = touchBegan || touchEnded;
    run(touchBegan);
    showPressed(hasHandler);
}

void Button::release(const Touch& touch) {
    releaseFocus();
    // In a scroll view the finger must lift within the bounds to act. A cancelled touch never
    // acts, but still ends the pressed look.
    if (touch.phase != TouchPhase::cancelled && (actsOnSlideOff() || contentBounds().contains(touch.position)))
        run(touchEnded);
    showPressed(false);
}

// Only a change reaches `feedback`, so a button that never showed a press plays no release effect.
void Button::showPressed(bool isPressed) {
    if (std::exchange(isShownPressed_, isPressed) != isPressed && feedback)
        feedback(isPressed);
}

Handle<Button> genButtonQDL(const Context& context, const Handle<Group>& parent, const SheetCell& cell,
                            ButtonOptions options) {
    const auto button =
        parent->makeAt<Button>(options.at, sheetOf(context.GM, cell), std::vector{options.animation.startingAt(cell)});
    button->name = std::move(options.name);
    button->shortcuts = options.shortcuts;
    button->setScale(options.scale);
    button->touchBegan = std::move(options.touchBegan);
    button->touchEnded = std::move(options.touchEnded);
    button->feedback = [&context, button, isSilent = options.isSilent](bool isPressed) {
        buttonFX(context.platform.plain, button, isPressed ? ButtonEffect::press : ButtonEffect::release);
        if (isPressed && !isSilent)
            context.GM.taud.play("click");
    };
    return button;
}

Handle<Button> genCaptionButton(const Context& context, const Handle<Group>& parent, const SheetCell& cell,
                                std::string caption, TextStyle style, ButtonOptions options) {
    const auto button = genButtonQDL(context, parent, cell, std::move(options));
    // The label is a sibling of the button, not its child, so it does not inherit the button's
    // scale and must be given it.
    const auto label = genLine(parent, std::move(caption), button->position(), cell.width * captionShare, style);
    label->setScale(button->xScale);
    // `own` copies the existing feedback before the assignment replaces it. It runs first, so that
    // the label picks up the scale the button has after that call.
    button->feedback = [button, label, own = button->feedback](bool isPressed) {
        own(isPressed);
        label->setScale(button->xScale);
    };
    return button;
}

} // namespace qdl
