#pragma once

#include "core/data_module.hpp"

namespace qdl {

/// The sword-swipe game's sounds: the flying game's table, less the four that only its reward buttons play. It
/// seeds no board.
DataModule data_Kbis(Platform& platform, const BuildSwitches& build);

} // namespace qdl
