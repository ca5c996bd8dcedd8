#pragma once

#include "bench/figure.hpp"

namespace qdl::bench {

/// The real program at its menu, beside a bare window: start, memory and processor load.
Figures measureWindow();
/// How much a long sitting, and ten minutes of flight, add to the memory of this process.
Figures measureGrowth();
/// Every mode under the scripted player: game logic and draw calls.
Figures measurePlay();
/// Into every mode and out of it.
Figures measureSceneChanges();

} // namespace qdl::bench
