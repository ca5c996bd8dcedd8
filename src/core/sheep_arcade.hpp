#pragma once

#include "core/codes.hpp"
#include "core/mode_table.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <ranges>

namespace qdl {

namespace sheep {

using enum ModeCode;
using enum ArcadeStage;

/// The order in which the menu lists them; it draws among the offered ones, which come first. Each offered game has
/// its rules in the play scene's table of modes, its rooms among the assets and a recorded game, which the compiler
/// and the tests check.
inline constexpr auto tArcadeCodes = std::to_array<ArcadeRow>({
    {ASlt, offered, 8},
    {AGsp, offered, 8},
    {ABln, offered, 8},
    {APaw, offered, 8},
    {ACnn, announced},
    {ARlt, announced},
    {ADic, announced},
    {AGsr, announced},
    {AMch},
    {ACch},
});

} // namespace sheep

/// How many arcade games the menu draws from.
inline constexpr auto acdModes = static_cast<std::size_t>(std::ranges::count_if(sheep::tArcadeCodes, isOffered));

/// The offered ones, in the order of the list.
inline constexpr auto arcadeGames = [] {
    std::array<ModeCode, acdModes> codes{};
    std::ranges::copy(sheep::tArcadeCodes | std::views::filter(isOffered) | std::views::transform(&ArcadeRow::code),
                      codes.begin());
    return codes;
}();

/// Whether `code` names a game of the arcade, at any stage.
constexpr bool isArcadeGame(ModeCode code) {
    return std::ranges::find(sheep::tArcadeCodes, code, &ArcadeRow::code) != sheep::tArcadeCodes.end();
}

/// The row of a game of the list.
constexpr const ArcadeRow& arcadeRow(ModeCode code) {
    return *std::ranges::find(sheep::tArcadeCodes, code, &ArcadeRow::code);
}

static_assert(std::ranges::is_partitioned(sheep::tArcadeCodes, isOffered),
              "the menu draws among the first of the list");
static_assert(std::ranges::all_of(sheep::tArcadeCodes,
                                  [](const ArcadeRow& row) { return isOffered(row) == (row.rooms > 0); }),
              "an offered game has rooms, and only an offered one");

} // namespace qdl
