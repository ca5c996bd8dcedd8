/*
 * Pairs two fixed tile-set names with image paths: the keys keep their 1 whatever the theme, and
 * just the file name varies.
 */
#include "rabbit/rabbit_tile_sets.hpp"

#include "core/gm/configuration.hpp"

#include <fmt/format.h>

namespace qdl::rabbit {

std::map<std::string, std::string> themedTileSets(const ImagePaths& paths, const TileThemes& themes) {
    return {{"_Tbak_wld1", fmt::format("{}{}_Tbak_wld{}.png", paths.pthim, paths.shwd, themes.world)},
            {"_Tbak_itm1", fmt::format("{}{}_Tbak_itm{}.png", paths.pthim, paths.shwd, themes.items)}};
}

} // namespace qdl::rabbit
