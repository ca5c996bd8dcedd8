#pragma once

#include "core/data_module.hpp"

namespace qdl {

/// The sheep family's sounds, and the made-up players of its local boards.
DataModule data_YRBlia(Platform& platform, const BuildSwitches& build);

} // namespace qdl
