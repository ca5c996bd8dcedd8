#pragma once

#include "gameplay/mode.hpp"

#include <span>

namespace qdl {

/// Every mode and arcade game of the sheep family, each with its tuning and its class.
std::span<const ModeRow> sheepModeTable();

} // namespace qdl
