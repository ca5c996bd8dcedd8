#pragma once

#include <string>
#include <string_view>

namespace qdl {

/// Outside input in double quotes, for a message: cut at a whole character to a length that a line can show, and
/// with its control characters made visible, so that it can neither flood nor break the line.
std::string quoteInput(std::string_view text);

} // namespace qdl
