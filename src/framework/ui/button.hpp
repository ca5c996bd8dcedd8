#pragma once

#include "framework/ui/images.hpp"
#include "platform/display/text.hpp"
#include "platform/time/timeline.hpp"

namespace qdl {

/// A picture with the one touch protocol of all our screens: it darkens, shrinks and clicks under the finger, and
/// acts when the finger lifts or slides off; in a scroll view, only when it lifts on the button. One with no handler
/// swallows its touches and shows nothing.
class Button : public Sprite {
public:
    using Sprite::Sprite;

    Callback touchBegan;
    Callback touchEnded; ///< The action. It may remove the button.
    /// Shows and sounds a press, or its end.
    std::function<void(bool isPressed)> feedback;

private:
    void onAdded() override;
    void onFreed() override;
    bool handle(const Touch& touch);
    void press(const Touch& touch);
    void release(const Touch& touch);
    bool actsOnSlideOff();
    void showPressed(bool isPressed);

    bool isShownPressed_ = false;
};

struct ButtonOptions {
    std::string name; ///< What the scripted player calls it.
    Vec2 at;
    double scale = 1;
    Shortcuts shortcuts; ///< The keys that press it.
    Flipbook animation;
    bool isSilent = false;
    Callback touchBegan;
    Callback touchEnded;
};

/// `genButtonQDL(context, view, theme::retry, {.name = "retry", .at = {60, 290}, .touchEnded = [this] { retry(); }})`.
Handle<Button> genButtonQDL(const Context& context, const Handle<Group>& parent, const SheetCell& cell,
                            ButtonOptions options);

/// The same with a caption, which is made smaller where it would not fit the picture.
Handle<Button> genCaptionButton(const Context& context, const Handle<Group>& parent, const SheetCell& cell,
                                std::string caption, TextStyle style, ButtonOptions options);

} // namespace qdl
