#pragma once

#include "platform/base/geometry.hpp"

#include <vector>

namespace qdl {

using Outline = std::vector<Vec2>;

/// Outlines about (0, 0), for shapes and masks.
Outline rectOutline(Vec2 size);
Outline roundedRectOutline(Vec2 size, double cornerRadius);
Outline circleOutline(double radius);

} // namespace qdl
