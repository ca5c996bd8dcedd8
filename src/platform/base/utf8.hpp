#pragma once

#include <string>
#include <string_view>

namespace qdl {

/// Each byte that is not part of a valid sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

/// The longest start of `text` that has at most `longest` bytes and ends with a whole character.
std::string_view cutUtf8(std::string_view text, std::size_t longest);

} // namespace qdl
