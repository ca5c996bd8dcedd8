#include "screens/mode_table.hpp"

#include <algorithm>
#include <stdexcept>

namespace qdl {
namespace {

std::vector<int> listPlayableLevels(const LevelLayout& layout) {
    std::vector<int> levels;
    for (int level = 1; level <= layout.slots; ++level)
        if (layout.placeInTheme(level) <= layout.perTheme - layout.hidden)
            levels.push_back(level);
    return levels;
}

} // namespace

std::span<const MenuMode> tModeList() {
    return sheep::modeList;
}

const MenuMode& menuMode(ModeCode code) {
    const auto* found = std::ranges::find(sheep::modeList, code, &MenuMode::code);
    if (found == sheep::modeList.end())
        throw std::out_of_range("the menu has no mode " + std::string(spelling(code)));
    return *found;
}

std::vector<int> tPlayableLevels(const MenuMode& mode) {
    return mode.isOffered ? listPlayableLevels(mode.tLevelLayout) : std::vector<int>();
}

} // namespace qdl
