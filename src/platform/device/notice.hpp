#pragma once

#include "platform/display/group.hpp"

namespace qdl {

class Timeline;

/// A line near the foot of the screen that fades in, stays for a moment and removes itself.
Handle<Group> makeNotice(Stage& stage, Timeline& timeline, const std::string& text);

} // namespace qdl
