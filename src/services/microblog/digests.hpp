#pragma once

#include <string>
#include <string_view>

namespace qdl {

/// The 20 raw bytes.
std::string hmacSha1(std::string_view key, std::string_view text);
std::string base64(std::string_view bytes);
/// Two lower-case digits for each byte.
std::string hexDigits(std::string_view bytes);

/// From 0 up to, but not including, 1, out of the system's secure source. Throws an Error if there is none.
double secureFraction();

} // namespace qdl
