#pragma once

#include "platform/display/group.hpp"

#include <cstdint>
#include <map>

namespace qdl {

struct Context;

enum class ShareKind : std::uint8_t { twitter, sinaWeibo, email, sms };

/// `lib_share`: lets the player pass a message on through the device's own popups.
class SharePanel {
public:
    explicit SharePanel(const Context& context) : context_(context) {}

    /// Opens the modal panel for a finished message in front of `parent`'s other children. Its buttons are
    /// "share." and a kind, and "share.close".
    Handle<Group> init(const Handle<Group>& parent, const std::string& message) const;

    /// Opens the popup of `kind` at once, with each of `words` in `text` replaced by its value.
    void shareMessage(ShareKind kind, std::string text, const std::map<std::string, std::string>& words = {}) const;

private:
    void addButtons(const Handle<Group>& box, const std::string& message) const;

    const Context& context_;
};

} // namespace qdl
