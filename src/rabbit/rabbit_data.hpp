#pragma once

#include "core/data_module.hpp"

#include <span>
#include <utility>

namespace qdl {

/// The rabbit family's sounds, which are the sheep's, and the made-up players of its local boards. It seeds no
/// board: the rabbit's boards start empty.
DataModule data_TVNxor(Platform& platform, const BuildSwitches& build);

/// The number of every app of the two families that the game network knows: the master apps and those of one mode.
std::span<const std::pair<AppCode, int>> rabbitModeNumbers();

} // namespace qdl
