#pragma once

#include "core/codes.hpp"
#include "platform/tilemap/grid.hpp"

#include <optional>
#include <string_view>

namespace qdl {

class Play;

struct AreaOptions {
    std::optional<int> column;    ///< Copies only this column of the area, counted from 0.
    std::optional<ModeCode> mode; ///< Whose area it is; by default the current mode's.
};

/// Overwrites the level with an area map, its top left on `at`. Throws Error when the area cannot be read.
void appendArea(Play& play, std::string_view area, Cell at, const AreaOptions& options = {});
void appendArea(Play& play, int area, Cell at, const AreaOptions& options = {});

} // namespace qdl
