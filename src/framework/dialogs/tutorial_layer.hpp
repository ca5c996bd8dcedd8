#pragma once

#include "platform/display/group.hpp"

namespace qdl {

struct Context;

struct TutorialOptions {
    std::string title;
    std::string text;
    bool isHideReturn = false; ///< There is no way back to the menu.
};

/// The tutorial layer, in front of all else in `parent`. The caller sets `GM.pausing`; the button "ok" clears it and
/// sets `GM.resuming`, and "back" goes to the menu.
Handle<Group> newLayer(const Context& context, const Handle<Group>& parent, const TutorialOptions& options);

} // namespace qdl
