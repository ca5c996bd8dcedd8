#pragma once

#include "platform/base/color.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace qdl {

/// A picture that the back end holds. `none` draws plain colour.
enum class TextureId : int { none = 0 };

struct Vertex {
    float x = 0; ///< Content points.
    float y = 0;
    std::array<std::uint8_t, 4> color{}; ///< Red, green, blue, alpha; premultiplied.
    float u = 0;                         ///< 0 to 1 across the texture.
    float v = 0;

    friend bool operator==(const Vertex&, const Vertex&) = default;
};

struct DrawList;

/// A run of triangles with one texture.
struct Batch {
    TextureId texture = TextureId::none;
    /// When set, the texture is this earlier picture of the whole visible area, drawn off screen.
    std::shared_ptr<const DrawList> snapshot;
    int firstIndex = 0;
    int indexCount = 0;

    friend bool operator==(const Batch&, const Batch&) = default;
};

/// One whole picture, already clipped. A frame whose list equals the last one need not be drawn.
struct DrawList {
    Color background = Color::black();
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;

    friend bool operator==(const DrawList&, const DrawList&) = default;
};

} // namespace qdl
