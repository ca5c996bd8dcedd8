#pragma once

#include "core/data_module.hpp"

namespace qdl {

/// The climbing game's sounds, and the made-up climbers of its four local boards.
DataModule data_Kfar(Platform& platform, const BuildSwitches& build);

} // namespace qdl
