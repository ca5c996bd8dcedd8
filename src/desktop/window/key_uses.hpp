#pragma once

#include <span>
#include <string_view>

namespace qdl {

/// What a key does, as the help lists it.
struct KeyUse {
    std::string_view keys;
    std::string_view use;
};

/// Every key that the game answers, in the order of the help.
std::span<const KeyUse> keyUses();

} // namespace qdl
