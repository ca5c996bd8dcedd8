#pragma once

#include "platform/base/console.hpp"

namespace qdl {

/// Empties every list. A scene has no need of it: its lists end with it.
void removeTable(const Console& console, auto&... lists) {
    (lists.clear(), ...);
    console.line("table removed!");
}

} // namespace qdl
