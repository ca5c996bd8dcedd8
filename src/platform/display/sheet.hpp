#pragma once

#include "platform/base/geometry.hpp"

#include <string>

namespace qdl {

/// An image file cut on a grid. Frames count from 1, row by row. Sizes are points.
struct Sheet {
    std::string file;
    int frameWidth = 1;
    int frameHeight = 1;
    int width = 512;
    int height = 512;

    int columns() const { return width / frameWidth; }
    int frameCount() const { return columns() * (height / frameHeight); }
    bool hasFrame(int frame) const { return frame >= 1 && frame <= frameCount(); }
    Vec2 frameSize() const { return {static_cast<double>(frameWidth), static_cast<double>(frameHeight)}; }
    /// Where `frame` lies in the file, from 0 to 1.
    Rect uv(int frame) const;
};

} // namespace qdl
