#pragma once

#include "platform/base/console.hpp"
#include "platform/display/node.hpp"

#include <initializer_list>

namespace qdl {

/// Shows or hides each object, up to the first that is missing.
void toggleVisible(bool isVisible, std::initializer_list<Handle<Node>> objects);

/// Empties every list.
void removeTable(const Console& console, auto&... lists) {
    (lists.clear(), ...);
    console.line("table removed!");
}

} // namespace qdl
