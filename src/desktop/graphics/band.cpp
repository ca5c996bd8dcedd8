/*
 * Finds which part of each texture's height a draw list samples, as shares from 0 to 1, and
 * converts such shares to whole image rows and back.
 */
#include "desktop/graphics/band.hpp"

#include <algorithm>
#include <span>

namespace qdl {

Band Rows::band(int height) const {
    const auto rows = static_cast<float>(height);
    return {static_cast<float>(first) / rows, static_cast<float>(end) / rows};
}

Rows rowsOf(Band wanted, int height) {
    constexpr int margin = 2; // Rows that smoothing may reach.
    const auto rows = static_cast<float>(height);
    // The casts cut fractions off, and the margin makes up for that too: of 100 rows, 0.5 to 0.755
    // gives rows 48 to 77.
    return {std::max(static_cast<int>(wanted.top * rows) - margin, 0),
            std::min(static_cast<int>(wanted.bottom * rows) + margin, height)};
}

std::map<TextureId, Band> bandsShownBy(const DrawList& list) {
    std::map<TextureId, Band> bands;
    for (const Batch& batch : list.batches) {
        if (batch.texture == TextureId::none)
            continue;
        // Starts inside out, so that the first vertex sets both ends: v = 0.25 makes top and
        // bottom 0.25.
        Band& band = bands.try_emplace(batch.texture, Band{.top = 1, .bottom = 0}).first->second;
        for (const int index : std::span(list.indices).subspan(batch.firstIndex, batch.indexCount)) {
            const float v = std::clamp(list.vertices[index].v, 0.0F, 1.0F);
            band = {std::min(band.top, v), std::max(band.bottom, v)};
        }
    }
    return bands;
}

} // namespace qdl
