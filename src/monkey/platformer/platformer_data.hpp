#pragma once

#include "core/data_module.hpp"

namespace qdl {

/// The platformer's sounds, which it takes from the sheep's folder, and a roster of made-up players. It seeds no
/// board.
DataModule data_Kmur2(Platform& platform, const BuildSwitches& build);

} // namespace qdl
