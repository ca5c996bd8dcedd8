#pragma once

#include "platform/display/sprite.hpp"

#include <string_view>
#include <vector>

/// The runner's sheet: 16 cells of 64 x 70 points a row, those facing right from the left edge and their mirror
/// images from the right edge inwards, so that a sequence to the left plays its row backwards.
namespace qdl::platformer {

inline constexpr int cellWidth = 64;
inline constexpr int cellHeight = 70;
inline constexpr int cellsInRow = 16;
inline constexpr int sheetRows = 14;

namespace sequences {
inline constexpr std::string_view standRight = "standRight";
inline constexpr std::string_view walkRight = "walkRight";
inline constexpr std::string_view runRight = "runRight";
inline constexpr std::string_view jumpRight = "jumpRight";
inline constexpr std::string_view standLeft = "standLeft";
inline constexpr std::string_view walkLeft = "walkLeft";
inline constexpr std::string_view runLeft = "runLeft";
inline constexpr std::string_view jumpLeft = "jumpLeft";
} // namespace sequences

/// Its eight looping sequences, standing to the right first.
std::vector<Sequence> runnerSequences();

} // namespace qdl::platformer
