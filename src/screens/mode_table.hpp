#pragma once

#include "core/sheep_modes.hpp"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace qdl {

/// In the order of the mode cards.
std::span<const MenuMode> tModeList();
/// Throws std::out_of_range for a code that is no sheep mode.
const MenuMode& menuMode(ModeCode code);

/// The levels that have cards, ascending; none for a mode that is not offered.
std::vector<int> tPlayableLevels(const MenuMode& mode);

} // namespace qdl
