/*
 * Numbers themes from 1 in equal runs: with 3 levels per theme, element 3 gets 2.
 */
#include "gameplay/spare/map_themes.hpp"

namespace qdl {

std::vector<int> setMapTheme(int count, int levelsPerTheme) {
    std::vector<int> themes(count);
    for (int index = 0; index < count; ++index)
        themes[index] = index / levelsPerTheme + 1;
    return themes;
}

} // namespace qdl
