#pragma once

#include "platform/time/millis.hpp"

#include <array>
#include <string_view>

namespace qdl {

/// One kind of intruder: its row on the sheet and, for each sub-level 1 to 3, how it moves.
struct IntruderKind {
    std::string_view name; ///< The `hostile` property of its marker.
    int idx = 0;
    std::array<Millis, 3> mvSpd;
    std::array<int, 3> mvCD;
    int actCD = 10;
    std::array<std::string_view, 3> moveTrait;
    std::string_view abilityTrait = "none";
};

} // namespace qdl
