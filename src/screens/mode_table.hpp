#pragma once

#include "core/family.hpp"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace qdl {

/// The family's modes, in the order of the mode cards.
std::span<const MenuMode> tModeList(const Family& family);
/// Throws std::out_of_range for a code that is no mode of the family.
const MenuMode& menuMode(const Family& family, ModeCode code);

/// The levels that have cards, ascending; none for a mode that is not offered.
std::vector<int> tPlayableLevels(const MenuMode& mode);

} // namespace qdl
