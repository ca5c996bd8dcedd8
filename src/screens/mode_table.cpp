#include "screens/mode_table.hpp"

#include <algorithm>
#include <stdexcept>

namespace qdl {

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
    return mode.isOffered ? mode.tLevelLayout.playableLevels() : std::vector<int>();
}

} // namespace qdl
