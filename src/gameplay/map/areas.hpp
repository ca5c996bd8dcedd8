#pragma once

#include "core/codes.hpp"
#include "platform/tilemap/grid.hpp"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace qdl {

class Play;

struct AreaOptions {
    std::optional<int> column;    ///< Copies only this column of the area, counted from 0.
    std::optional<ModeCode> mode; ///< Whose area it is; by default the current mode's.
};

/// Overwrites the level with an area map, its top left on `at`. Throws Error when the area cannot be read.
void appendArea(Play& play, std::string_view area, Cell at, const AreaOptions& options = {});
void appendArea(Play& play, int area, Cell at, const AreaOptions& options = {});

/// Numbers that go round from 1 to a greatest one.
struct Stride {
    int start = 1;
    int step = 1;
};

/// The theme of each of `count` levels. In these three lists level 1 is element 0.
std::vector<int> setMapTheme(int count, int levelsPerTheme);

/// The base map, from 1 to `wrap`, of each of `count` levels.
std::vector<int> setMapBase(int count, int wrap, Stride stride);

using Quarters = std::array<int, 4>;

/// The four areas, from 1 to `wrap`, of each of `count` levels. `offset` is the area that the starts count from.
std::vector<Quarters> genMapCombo(int count, int wrap, const std::array<Stride, 4>& strides, int offset = 1);

} // namespace qdl
