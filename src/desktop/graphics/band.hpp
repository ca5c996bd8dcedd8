#pragma once

#include "platform/display/draw_list.hpp"

#include <map>

namespace qdl {

/// A stretch of an image's height, which runs from 0 to 1.
struct Band {
    float top = 0;
    float bottom = 1;

    bool holds(Band other) const { return top <= other.top && other.bottom <= bottom; }
    /// From the image's height to the band's own.
    float within(float v) const { return (v - top) / (bottom - top); }
};

/// Rows of an image, from `first` up to `end`.
struct Rows {
    int first = 0;
    int end = 0;

    int count() const { return end - first; }
    bool holds(Rows other) const { return first <= other.first && other.end <= end; }
    /// The band of an image of `height` rows that these make up.
    Band band(int height) const;
};

/// The rows of an image of `height` that a texture needs to show `wanted`: with those that smoothing may reach.
Rows rowsOf(Band wanted, int height);

/// The band of each texture that `list` shows.
std::map<TextureId, Band> bandsShownBy(const DrawList& list);

} // namespace qdl
