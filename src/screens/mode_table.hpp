#pragma once

#include "core/codes.hpp"
#include "core/gm/run_state.hpp"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace qdl {

/// How a mode numbers its levels: every theme has `perTheme` slots, the last `hidden` of which are never offered.
struct LevelLayout {
    int slots = 0;
    int perTheme = 1;
    int hidden = 0;

    [[nodiscard]] constexpr int themeOf(int level) const { return (level + perTheme - 1) / perTheme; }
    /// From 1.
    [[nodiscard]] constexpr int placeInTheme(int level) const { return (level - 1) % perTheme + 1; }
};

/// What the screens know of one mode.
struct MenuMode {
    ModeCode code = ModeCode::Ypol;
    int tModeIcon = 0;   ///< numbers its card, its title and its local board
    int tModePrice = 0;  ///< coins that unlock it in the free master app
    int tLevelPrice = 0; ///< coins that unlock one of its levels
    MapKind tModeMapType = MapKind::onepiece;
    LevelLayout tLevelLayout;
    std::optional<std::array<int, 3>> tModeStars; ///< scores that earn one, two and three stars
    bool isOffered = true;                        ///< false while its levels are only planned
};

/// In the order of the mode cards.
std::span<const MenuMode> tModeList();
/// Throws std::out_of_range for a code that is no sheep mode.
const MenuMode& menuMode(ModeCode code);

/// The levels that have cards, ascending; none for a mode that is not offered.
std::vector<int> tPlayableLevels(const MenuMode& mode);

} // namespace qdl
