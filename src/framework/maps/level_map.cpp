/*
 * Chooses a level map's images, loads the first map file that works, and reads from its properties
 * how wide the scenic border is.
 */
#include "framework/maps/level_map.hpp"

#include "framework/context.hpp"
#include "platform/base/error.hpp"

namespace qdl {

std::map<std::string, std::string> themedTileSets(const ImagePaths& paths, const TileThemes& themes) {
    return {{"wld1", fmt::format("{}{}_wld{}.png", paths.pthim, paths.shwd, themes.world)},
            {"pp1", fmt::format("{}{}_pp{}.png", paths.pthim, paths.shwd, themes.props)},
            {"itm1", fmt::format("{}{}_itm{}.png", paths.pthim, paths.shgp, themes.items)}};
}

Handle<TileMap> loadFirstMap(const Context& context, const Handle<Group>& parent, std::span<const std::string> files,
                             const TileMapOptions& options) {
    Platform& platform = context.platform;
    for (const std::string& file : files) {
        try {
            if (platform.assets.exists(file))
                return parent->make<TileMap>(platform.assets, file, options);
            platform.console.print("there is no map {}", file);
        } catch (const Error& error) {
            // A file that exists but fails with an Error is reported, and the loop goes on to the
            // next one, so the order of the files is their order of preference.
            platform.console.line(error.what());
        }
    }
    return {};
}

Cell marginsOf(const TileMap& map) {
    // A map without these properties has no border.
    return {map.properties().whole("offX").value_or(0), map.properties().whole("offY").value_or(0)};
}

CameraBounds innerBounds(const TileMap& map) {
    // Both ends belong to the span: a map 50 cells wide with offX 5 keeps columns 6 to 45.
    const Cell margins = marginsOf(map);
    return {.columns = CellSpan{1 + margins.x, map.width() - margins.x},
            .rows = CellSpan{1 + margins.y, map.height() - margins.y}};
}

} // namespace qdl
