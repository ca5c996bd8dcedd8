#include "desktop/graphics/draw_calls.hpp"

#include "platform/base/geometry.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <iterator>
#include <span>

namespace qdl {
namespace {

Rect boundsOf(const DrawList& list, const Batch& batch) {
    const auto dot = [&list](int index) { return Rect::around({list.vertices[index].x, list.vertices[index].y}, {}); };
    Rect bounds = dot(list.indices[batch.firstIndex]);
    for (const int index : std::span(list.indices).subspan(batch.firstIndex, batch.indexCount))
        bounds = bounds.united(dot(index));
    return bounds;
}

struct Placement {
    Rect bounds;
    std::ptrdiff_t call;
};

/// The last call that draws something under `bounds`.
std::ptrdiff_t lastCallUnder(const Rect& bounds, std::span<const Placement> placed) {
    std::ptrdiff_t last = 0;
    for (const Placement& earlier : placed)
        if (earlier.bounds.overlaps(bounds))
            last = std::max(last, earlier.call);
    return last;
}

constexpr std::uint8_t opaque = 255;

/// The corners of `box`, numbered from 0 to 3: 1 for the right, 2 for the bottom.
std::optional<int> cornerOf(const Vertex& vertex, const Rect& box) {
    const bool isRight = vertex.x == box.right;
    const bool isBottom = vertex.y == box.bottom;
    if ((!isRight && vertex.x != box.left) || (!isBottom && vertex.y != box.top))
        return std::nullopt;
    return (isRight ? 1 : 0) + (isBottom ? 2 : 0);
}

/// Two opaque triangles that fill a box around `visible`, to within a thousandth of a point: each has three of its
/// corners, and the two that they leave out are opposite.
bool isOpaqueCover(const DrawList& list, const Batch& batch, const Rect& visible) {
    constexpr int quad = 6;
    constexpr int allCorners = 0b1111;
    // Vertices are floats, and the view's edges seldom are. Pixel centres lie hundreds of times further in.
    constexpr double slack = 1e-3;
    const Rect box = boundsOf(list, batch);
    if (batch.indexCount != quad || box.left > visible.left + slack || box.top > visible.top + slack ||
        box.right < visible.right - slack || box.bottom < visible.bottom - slack)
        return false;
    std::array<int, 2> leftOut{};
    for (std::size_t triangle = 0; triangle < leftOut.size(); ++triangle) {
        int corners = 0;
        for (const int index : std::span(list.indices).subspan(batch.firstIndex + 3 * triangle, 3)) {
            const Vertex& vertex = list.vertices[index];
            const auto corner = cornerOf(vertex, box);
            if (!corner || vertex.color[3] != opaque)
                return false;
            corners |= 1 << *corner;
        }
        if (std::popcount(static_cast<unsigned>(corners)) != 3)
            return false;
        leftOut.at(triangle) = std::countr_zero(static_cast<unsigned>(allCorners & ~corners));
    }
    return (leftOut[0] ^ leftOut[1]) == 3;
}

/// The one colour of a cover, if it has one. A snapshot of a picture without batches is its background.
std::optional<Color> plainColorOf(const DrawList& list, const Batch& cover) {
    const auto corners = std::span(list.indices).subspan(cover.firstIndex, cover.indexCount);
    const auto tint = list.vertices[corners.front()].color;
    if (std::ranges::any_of(corners, [&](int index) { return list.vertices[index].color != tint; }))
        return std::nullopt;
    if (cover.snapshot)
        return cover.snapshot->batches.empty() && tint == std::array{opaque, opaque, opaque, opaque}
                   ? std::optional(cover.snapshot->background)
                   : std::nullopt;
    const auto share = [](std::uint8_t level) { return level / 255.0; };
    return Color{share(tint[0]), share(tint[1]), share(tint[2])};
}

bool isOpaque(const Batch& batch) {
    return batch.snapshot ? batch.snapshot->background.a == 1 : batch.texture == TextureId::none;
}

} // namespace

std::optional<DrawList> withoutHidden(const DrawList& list, const Rect& visible) {
    const auto cover = std::find_if(list.batches.rbegin(), list.batches.rend(), [&](const Batch& batch) {
        return isOpaque(batch) && isOpaqueCover(list, batch, visible);
    });
    if (cover == list.batches.rend())
        return std::nullopt;
    const std::optional<Color> color = plainColorOf(list, *cover);
    DrawList shown{.background = color.value_or(list.background), .vertices = list.vertices, .indices = list.indices};
    shown.batches.assign(color ? cover.base() : std::prev(cover.base()), list.batches.end());
    return shown;
}

std::vector<DrawCall> planDrawCalls(const DrawList& list) {
    std::vector<DrawCall> calls;
    std::vector<Placement> placed;
    for (const Batch& batch : list.batches) {
        const Rect bounds = boundsOf(list, batch);
        auto call = std::find_if(calls.begin() + lastCallUnder(bounds, placed), calls.end(), [&](const DrawCall& open) {
            return open.front()->texture == batch.texture && open.front()->snapshot == batch.snapshot;
        });
        if (call == calls.end())
            call = calls.emplace(call);
        call->push_back(&batch);
        placed.push_back({bounds, call - calls.begin()});
    }
    return calls;
}

} // namespace qdl
