#include "desktop/graphics/draw_calls.hpp"

#include "platform/base/geometry.hpp"

#include <algorithm>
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

} // namespace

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
