/*
 * Answers questions about a family's modes from the family's own table, turning a failed lookup
 * into an exception so that callers get a reference and need no null check.
 */
#include "screens/mode_table.hpp"

#include <stdexcept>

namespace qdl {

std::span<const MenuMode> tModeList(const Family& family) {
    return family.modeTable;
}

const MenuMode& menuMode(const Family& family, ModeCode code) {
    const MenuMode* found = family.findMode(code);
    if (found == nullptr)
        throw std::out_of_range("the family " + std::string(spelling(family.master)) + " has no mode " +
                                std::string(spelling(code)));
    return *found;
}

std::vector<int> tPlayableLevels(const MenuMode& mode) {
    return mode.isOffered ? mode.tLevelLayout.playableLevels() : std::vector<int>();
}

} // namespace qdl
