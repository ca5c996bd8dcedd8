#pragma once

#include "core/data_module.hpp"

namespace qdl {

/// The flying game's sounds, its edition's purse, difficulties and rewards, and the made-up flyers of its board.
DataModule data_KY(Platform& platform, const BuildSwitches& build);

} // namespace qdl
