/*
 * Maps a score to one row of a fixed difficulty table, and returns a reference that stays valid
 * for the whole run.
 */
#include "modes/fields/hunt_levels.hpp"

#include <algorithm>

namespace qdl {
namespace {

// It is also the length of the table. Raising it without adding rows would leave default rows at
// the end, whose limits of 0 let no sheep come.
constexpr int LevelCap = 20;   ///< The highest level.
constexpr int LevelTScore = 6; ///< Points from one level to the next.

// clang-format off
constexpr std::array<HuntLevel, LevelCap> levels{{
    //   limits      sight turn  sleep
    { 1, {22, 0, 11}, 1, 0, 0.15, 0.40},
    { 2, {22, 0, 11}, 1, 0, 0.20, 0.40},
    { 3, {22, 0, 12}, 1, 0, 0.20, 0.35},
    { 4, {21, 1, 12}, 2, 1, 0.25, 0.35},
    { 5, {21, 1, 12}, 2, 1, 0.25, 0.35},
    { 6, {21, 1, 13}, 2, 1, 0.30, 0.30},
    { 7, {20, 1, 13}, 2, 1, 0.30, 0.30},
    { 8, {20, 1, 13}, 2, 1, 0.35, 0.30},
    { 9, {20, 1, 13}, 3, 1, 0.35, 0.25},
    {10, {19, 1, 13}, 3, 1, 0.40, 0.25},
    {11, {19, 1, 14}, 3, 2, 0.45, 0.25},
    {12, {18, 2, 14}, 3, 2, 0.50, 0.25},
    {13, {18, 2, 14}, 3, 3, 0.55, 0.20},
    {14, {18, 2, 15}, 4, 3, 0.55, 0.20},
    {15, {18, 2, 15}, 4, 3, 0.60, 0.20},
    {16, {17, 3, 15}, 4, 3, 0.65, 0.20},
    {17, {17, 3, 16}, 5, 3, 0.75, 0.20},
    {18, {17, 3, 16}, 5, 3, 0.70, 0.15},
    {19, {17, 3, 17}, 6, 4, 0.65, 0.15},
    {20, {17, 3, 17}, 6, 5, 0.60, 0.15},
}};
// clang-format on

} // namespace

const HuntLevel& huntLevel(int score) {
    // Scores 0 to 5 give level 1, 6 gives level 2, and from 114 on it stays at level 20. The clamp
    // also sends negative scores to level 1.
    return levels.at(std::clamp(score / LevelTScore, 0, LevelCap - 1));
}

} // namespace qdl
