#pragma once

namespace qdl {

class Play;

/// One frame of the wind: whatever floats above the map (`pool.fgfx`) drifts a little right and down.
void fgfxDrift(Play& play);

} // namespace qdl
