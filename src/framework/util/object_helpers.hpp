#pragma once

#include "platform/display/node.hpp"

#include <initializer_list>

namespace qdl {

/// Shows or hides each object, up to the first that is missing.
void toggleVisible(bool isVisible, std::initializer_list<Handle<Node>> objects);

} // namespace qdl
