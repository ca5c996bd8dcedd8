#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace qdl {

/// Letters of the ASCII range only, whatever the locale: for schemes, hosts and methods.
inline std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char byte) { return std::tolower(byte); });
    return lower;
}

inline std::string upperCase(std::string_view text) {
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), [](unsigned char byte) { return std::toupper(byte); });
    return upper;
}

} // namespace qdl
