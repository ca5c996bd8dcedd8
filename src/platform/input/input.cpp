/*
 * Turns touches, shortcuts, key gestures and wheel steps into calls on the nodes of the stage. A
 * touch is offered front to back to the listening nodes under it and, if none consumes it, to the
 * app-wide listeners. Once a node takes focus, the later phases of that finger go to it alone, or
 * to a scroll view that takes the drag over. A shortcut runs through the same path as a made-up
 * tap, while a key gesture goes straight to the app-wide listeners. While `isBlocked_` returns
 * true nothing is delivered, but fingers already down are still tracked.
 */
#include "platform/input/input.hpp"

#include "platform/display/stage.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "platform/widgets/text_field.hpp"

#include <algorithm>
#include <ranges>

namespace qdl {
namespace {

// Children are visited last to first and before their parent, so `found` runs front to back. The
// point is mapped into the node's own coordinates at each level. A group that does not reveal it
// keeps its children out, though the group itself may still be found.
void collectListeners(const Handle<Node>& node, Vec2 pointInParent, std::vector<Handle<Node>>& found) {
    if (!node->isVisible || !(node->isListening() || node->asGroup() != nullptr))
        return;
    const Vec2 point = node->localTransform().inverse(pointInParent);
    if (const Group* group = node->asGroup(); group != nullptr && group->reveals(point))
        for (const auto& child : std::views::reverse(group->children()))
            collectListeners(child, point, found);
    if (node->isListening() && node->localBounds().contains(point))
        found.push_back(node);
}

// An invisible group is skipped with all it holds, so a field inside it does not count even if it
// has the keyboard.
Handle<TextField> focusedFieldIn(const Handle<Node>& node) {
    const Group* group = node->asGroup();
    if (group == nullptr || !node->isVisible)
        return {};
    if (auto field = node.as<TextField>(); field && field->hasKeyboard())
        return field;
    for (const auto& child : group->children())
        if (auto field = focusedFieldIn(child))
            return field;
    return {};
}

/// Back to front, as drawn.
void collectShortcuts(const Handle<Node>& node, Shortcut shortcut, std::vector<Handle<Node>>& found) {
    if (!node->isVisible)
        return;
    if (node->isListening() && node->shortcuts.has(shortcut))
        found.push_back(node);
    if (const Group* group = node->asGroup())
        for (const auto& child : group->children())
            collectShortcuts(child, shortcut, found);
}

Touch cancellationOf(Touch touch) {
    touch.phase = TouchPhase::cancelled;
    return touch;
}

} // namespace

Input::Input(Stage& stage, std::function<bool()> isBlocked) : stage_(stage), isBlocked_(std::move(isBlocked)) {}

void Input::touch(TouchPhase phase, Vec2 position, int id) {
    if (phase == TouchPhase::began) {
        // A finger that went down again without coming up first is cancelled where it was last.
        if (const auto held = fingers_.find(id); held != fingers_.end())
            touch(TouchPhase::cancelled, held->second.last.position, id);
        if (isBlocked())
            return;
        blurFieldUnlessAt(position);
        fingers_[id].last = {phase, position, position, id};
    }
    // The finger is taken out while it is routed, since a listener may cancel all touches.
    auto entry = fingers_.extract(id);
    // Stops the later phases of an unknown finger, such as one that went down while input was
    // blocked.
    if (!entry)
        return;

    Finger& finger = entry.mapped();
    finger.last.phase = phase;
    finger.last.position = position;
    // While blocked, the position is still recorded and an end still drops the finger and its
    // focus, only undelivered.
    if (!isBlocked())
        route(finger);

    // The finger goes back into the map only while it is down; after an end or a cancellation, a
    // focus that the node still holds is released here.
    if (phase == TouchPhase::began || phase == TouchPhase::moved)
        fingers_.insert(std::move(entry));
    else if (finger.focus && finger.focus->hasFocus(finger.last))
        finger.focus->releaseFocus();
}

void Input::cancelTouches() {
    while (!fingers_.empty()) {
        const Touch last = fingers_.begin()->second.last;
        touch(TouchPhase::cancelled, last.position, last.id);
    }
}

void Input::keyGesture(Vec2 stroke) {
    if (isBlocked() || isUnderModalLayer())
        return;
    constexpr int keyboardId = -1;
    const Vec2 start = stage_.screen().centre();
    touchListeners.dispatch({TouchPhase::began, start, start, keyboardId});
    if (stroke != Vec2())
        touchListeners.dispatch({TouchPhase::moved, start + stroke, start, keyboardId});
    touchListeners.dispatch({TouchPhase::ended, start + stroke, start, keyboardId});
}

bool Input::press(Shortcut shortcut) {
    if (isBlocked())
        return false;
    std::vector<Handle<Node>> buttons;
    collectShortcuts(stage_.root(), shortcut, buttons);
    // Collected back to front, so the reverse starts with the frontmost. A button whose middle is
    // covered by another listener or lies off the visible screen is passed over for the next one
    // behind it.
    for (const auto& button : std::views::reverse(buttons)) {
        const Vec2 middle = button->contentBounds().centre();
        if (const auto reached = listenersAt(middle);
            reached.empty() || reached.front() != button || !stage_.screen().visible().contains(middle))
            continue;
        constexpr int keyboardId = -2;
        touch(TouchPhase::began, middle, keyboardId);
        touch(TouchPhase::ended, middle, keyboardId);
        return true;
    }
    return false;
}

void Input::wheel(Vec2 position, double distance) {
    const auto listeners = listenersAt(position);
    if (isBlocked() || listeners.empty())
        return;
    if (const auto view = scrollViewAround(listeners.front()))
        view->scrollTo(view->scrollPosition() + distance);
}

std::vector<Handle<Node>> Input::listenersAt(Vec2 position) const {
    std::vector<Handle<Node>> found;
    collectListeners(stage_.root(), position, found);
    return found;
}

bool Input::isUnderModalLayer() const {
    const Screen& screen = stage_.screen();
    // Only listeners under the centre are asked, which is enough, as a box that covers the whole
    // area covers its centre too.
    return std::ranges::any_of(listenersAt(screen.centre()), [&screen](const auto& node) {
        const Rect box = node->contentBounds();
        return box.left <= 0 && box.top <= 0 && box.right >= screen.DCW && box.bottom >= screen.DCH;
    });
}

Handle<TextField> Input::focusedField() const {
    return focusedFieldIn(stage_.root());
}

void Input::route(Finger& finger) {
    const Touch& touch = finger.last;
    if (finger.focus && finger.focus->hasFocus(touch)) {
        // Has to come first: it may put the scroll view into `finger.focus`, which then gets this
        // same touch below.
        letScrollViewTakeOver(finger);
        // What was hidden under the finger has been taken away, as the pause button is when a game ends.
        finger.focus->deliver(finger.focus->isShown() ? touch : cancellationOf(touch));
        return;
    }
    for (const auto& node : listenersAt(touch.position)) {
        const bool isConsumed = node->deliver(touch);
        // Asked after the delivery, since it is while handling the touch that a node may take
        // focus.
        if (node->hasFocus(touch))
            finger.focus = node;
        if (isConsumed)
            return;
    }
    touchListeners.dispatch(touch);
}

void Input::letScrollViewTakeOver(Finger& finger) {
    const auto view = scrollViewAround(finger.focus);
    if (!view || view->hasFocus() || finger.last.phase == TouchPhase::began || !view->isDrag(finger.last))
        return;
    // The old focus is told of the cancellation while it still holds the touch; after the next
    // lines this finger no longer leads to it.
    finger.focus->deliver(cancellationOf(finger.last));
    finger.focus->releaseFocus();
    view->beginDrag(finger.last);
    finger.focus = view;
}

void Input::blurFieldUnlessAt(Vec2 position) const {
    if (const auto field = focusedField(); field && !field->contentBounds().contains(position))
        field->releaseKeyboard();
}

} // namespace qdl
