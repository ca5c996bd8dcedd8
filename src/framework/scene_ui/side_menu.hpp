#pragma once

#include "framework/scene_ui/ui_buttons.hpp"
#include "platform/display/text.hpp"

namespace qdl {

/// The pause menu: a drawer that slides in from the left, or in portrait from the top.
class SideMenu {
public:
    explicit SideMenu(const Context& context) : context_(context) {}

    void build(const Handle<Group>& parent, UiButtons& buttons);

    /// Also brings the label up to date. `isAtOnce` skips the slide, for an app whose clock stands still.
    void slideMenuIn(bool isAtOnce = false);
    void slideMenuOut();
    /// False from the moment at which it starts to leave.
    [[nodiscard]] bool isOpen() const { return isOpen_; }
    [[nodiscard]] bool holds(const Node& button) const { return drawer_ && button.parent() == drawer_; }

private:
    [[nodiscard]] Vec2 place(double depth) const;
    [[nodiscard]] double shownDepth() const;
    [[nodiscard]] Vec2 slot(double along) const;
    [[nodiscard]] Vec2 labelPlace() const;
    void slideTo(double depth);

    const Context& context_;
    Handle<Group> drawer_;
    Handle<Text> label_;
    bool isOpen_ = false;
};

} // namespace qdl
