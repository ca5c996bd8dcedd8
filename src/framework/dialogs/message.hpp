#pragma once

#include "core/gm/run_state.hpp"
#include "platform/device/device.hpp"
#include "platform/display/group.hpp"

namespace qdl {

struct Context;

struct MessageOptions {
    Handle<Group> group;
    std::string ttl;                   ///< title
    std::string msg;                   ///< text
    double tsize = 20;                 ///< the text's font size
    std::vector<std::string> btntxt;   ///< one to three captions, from the right; the buttons are "message.1" and so on
    MessageTrigger* trigger = nullptr; ///< gets the number of the pressed button; must outlive `group`
};

/// A modal message, which any of its buttons closes.
void showQDLMessage(const Context& context, const MessageOptions& options);

struct AlertOptions {
    Handle<Group> group;
    std::string ttl;                   ///< title
    std::string msg;                   ///< text
    double tsize = 20;                 ///< the text's font size
    std::vector<Reward> rewards;       ///< one or two, shown from the left and not paid
    MessageTrigger* trigger = nullptr; ///< gets 1 from the button "ok"; must outlive `group`
};

/// The device's alert, in the frame of all dialogs and in front of every scene. Alerts with more than three buttons
/// keep the device's plain box.
void showDeviceAlert(const Context& context, const Alert& alert);

/// A modal notice of what was won or lost.
void showQDLAlert(const Context& context, const AlertOptions& options);

} // namespace qdl
