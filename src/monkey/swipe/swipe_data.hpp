#pragma once

#include "core/data_module.hpp"

namespace qdl {

/// The sword-swipe game's data: the flying game's, with a sound table that lacks the four sounds of its reward
/// buttons. Its seeds are filed under the flying game's code, so the game seeds no board of its own.
DataModule data_Kbis(Platform& platform, const BuildSwitches& build);

} // namespace qdl
