#pragma once

namespace qdl {

enum class Easing { linear, inQuad, outQuad, inBack, inOutExpo, outElastic };

/// The share of the way covered at `progress` (0 to 1). It is exactly 1 at the end.
double ease(Easing easing, double progress);

} // namespace qdl
