#pragma once

#include "platform/display/group.hpp"
#include "platform/time/timeline.hpp"

namespace qdl {

struct Context;

struct DialogButton {
    std::string name;
    std::string caption;
    Callback action;
};

inline constexpr std::size_t mostDialogButtons = 3;

struct DialogContent {
    std::string title;
    std::string text;
    double textSize = 20;
    std::vector<DialogButton> buttons; ///< Up to three, from the right: Enter presses the first, Escape the last.
};

/// The look that messages and the rate request share: a frame in the middle of `layer`, with a title, a text and a
/// row of buttons. Returns the frame's group.
Handle<Group> genDialog(const Context& context, const Handle<Group>& layer, const DialogContent& content);

} // namespace qdl
