#pragma once

#include <string>
#include <string_view>

namespace qdl {

/// Escapes every byte but letters, digits, "-._~" and those in `spared`.
std::string percentEncode(std::string_view text, std::string_view spared = {});
/// As in a form, "+" is a space. A broken escape stays as it stands.
std::string percentDecode(std::string_view text);

} // namespace qdl
