#pragma once

#include "platform/display/group.hpp"

namespace qdl {

class Timeline;

/// A modal with a turning ring of dots. It stays until it is removed.
Handle<Group> makeActivityIndicator(Stage& stage, Timeline& timeline);

} // namespace qdl
