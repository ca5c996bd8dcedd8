#pragma once

#include "core/data_module.hpp"

#include <span>
#include <string_view>
#include <utility>

namespace qdl {

/// The rabbit family's sounds, which are the sheep's, and the made-up players of its local boards. It seeds no
/// board: the rabbit's boards start empty.
DataModule data_TVNxor(Platform& platform, const BuildSwitches& build);

/// The number of every app and mode of the two families that the game network knows, by spelling.
std::span<const std::pair<std::string_view, int>> rabbitModeNumbers();

} // namespace qdl
