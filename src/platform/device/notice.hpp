#pragma once

#include "platform/display/group.hpp"

namespace qdl {

class Timeline;

/// A line at the top of the screen, clear of any dialog's buttons, that fades in, stays a moment and removes itself.
Handle<Group> makeNotice(Stage& stage, Timeline& timeline, const std::string& text);

} // namespace qdl
