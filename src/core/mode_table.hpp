#pragma once

#include "core/codes.hpp"
#include "core/gm/run_state.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <ranges>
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
    [[nodiscard]] constexpr int shownPerTheme() const { return perTheme - hidden; }
    /// Whether `level`, one of the slots, has a card: the hidden ones end each theme.
    [[nodiscard]] constexpr bool hasCard(int level) const { return placeInTheme(level) <= shownPerTheme(); }
    /// Whether the menu offers `level` while the first `themes` themes can be chosen: a card of one of them holds it.
    [[nodiscard]] constexpr bool offers(int level, int themes) const {
        return level >= 1 && level <= slots && hasCard(level) && themeOf(level) <= themes;
    }

    /// The levels that have cards, ascending.
    [[nodiscard]] std::vector<int> playableLevels() const {
        std::vector<int> levels;
        for (int level = 1; level <= slots; ++level)
            if (hasCard(level))
                levels.push_back(level);
        return levels;
    }
};

/// The made-up players of a local board have `top` - rank x `step` points, from rank 1.
struct SeedLadder {
    int top = 220;
    int step = 8;
};

/// How the menu dresses a mode's map behind its cards.
enum class MenuBackdrop : std::uint8_t { plain, pasture, firstScreen, track };

/// Every fact of one mode that the layers share; its rules and tuning are the play scene's, in a table of the
/// modes' own that one test checks against this one.
struct MenuMode {
    ModeCode code = ModeCode::Ypol;
    int tModeIcon = 0;   ///< numbers its card, its title and its local board
    int tModePrice = 0;  ///< coins that unlock it in the free master app
    int tLevelPrice = 0; ///< coins that unlock one of its levels
    MapKind tModeMapType = MapKind::onepiece;
    LevelLayout tLevelLayout;
    std::optional<std::array<int, 3>> tModeStars; ///< scores that earn one, two and three stars
    bool isOffered = true;                        ///< false while it has no rules, or its levels are only planned
    SeedLadder seeds;                             ///< of its local board
    MenuBackdrop backdrop = MenuBackdrop::plain;
    bool keepsPowerUps = false; ///< the save box holds a list of power-up levels for it
    int nThemeLevels = 0;       ///< the maps of a theme that the clear overlay's "next" walks through; 0 for all
};

/// The codes of the modes of `table` that are offered, in its order.
template <const auto& table>
consteval auto offeredModes() {
    constexpr auto count = std::ranges::count_if(table, &MenuMode::isOffered);
    std::array<ModeCode, count> codes{};
    std::ranges::copy(table | std::views::filter(&MenuMode::isOffered) | std::views::transform(&MenuMode::code),
                      codes.begin());
    return codes;
}

/// Whether the offered modes of `table` come before all others, as the cards show them.
constexpr bool offersFirst(std::span<const MenuMode> table) {
    return std::ranges::is_partitioned(table, &MenuMode::isOffered);
}

/// Whether no two modes of `table` share a card, a title and a board.
constexpr bool hasDistinctIcons(std::span<const MenuMode> table) {
    for (auto first = table.begin(); first != table.end(); ++first)
        for (auto second = std::next(first); second != table.end(); ++second)
            if (first->tModeIcon == second->tModeIcon)
                return false;
    return true;
}

/// How far a prize game of the arcade has come.
enum class ArcadeStage : std::uint8_t {
    listed,    ///< a code of the list and no more
    announced, ///< the play scene knows it, without rules: it shows its room until it is left
    offered,   ///< it has rules and rooms, and the menu draws it
};

/// One prize game of an arcade.
struct ArcadeRow {
    ModeCode code = ModeCode::ASlt;
    ArcadeStage stage = ArcadeStage::listed;
    int rooms = 0; ///< its ordinary rooms, "map" + code + 1 to `rooms`, of which the menu draws one
};

constexpr bool isOffered(const ArcadeRow& row) {
    return row.stage == ArcadeStage::offered;
}

} // namespace qdl
