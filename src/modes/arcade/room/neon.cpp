/*
 * Recolours the lamp groups at a steady beat. The constructor draws each group a round of 8
 * colours; neonUpdate() then counts frames and, on every 31st, fades the lamps to the next colour
 * of their round.
 */
#include "modes/arcade/room/neon.hpp"

#include "platform/base/random.hpp"
#include "platform/tilemap/tile_map.hpp"

namespace qdl {
namespace {

constexpr int framesPerColor = 31;
constexpr Millis fadeTime = 300ms;

/// White, and six hues in four strengths.
std::vector<Color> neonPalette() {
    std::vector<Color> palette{Color::white()};
    for (const double low : {0.0, 0.25, 0.5, 0.75})
        palette.insert(palette.end(),
                       {{1, low, low}, {low, 1, low}, {low, low, 1}, {1, 1, low}, {1, low, 1}, {low, 1, 1}});
    return palette;
}

} // namespace

Neon::Neon(const std::vector<LampGroup>& groups, Random& random) {
    const std::vector<Color> palette = neonPalette();
    // Each colour is drawn by itself from the 25 in the palette, so a round may hold the same one
    // twice.
    for (const LampGroup& lamps : groups)
        for (Color& color : neonGrpHolder_.emplace_back(Chain{.lamps = lamps}).colors)
            color = random.pick(palette);
}

void Neon::neonUpdate(TileMap& map) {
    if (++frames_ % framesPerColor != 0)
        return;
    for (const Chain& chain : neonGrpHolder_)
        for (const auto& [cell, layer] : chain.lamps)
            if (!map.keepsTint(cell, layer))
                map.tintTile(cell, layer, chain.colors.at(icolor_), fadeTime);
    // One index serves the whole room, which keeps the groups in step; after 7 comes 0.
    icolor_ = (icolor_ + 1) % maxcolor;
}

} // namespace qdl
