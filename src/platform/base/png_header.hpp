#pragma once

#include "platform/base/geometry.hpp"

#include <filesystem>
#include <optional>

namespace qdl {

/// The pixels that `file` claims to have, without decoding it; nothing if it is no PNG.
std::optional<Vec2> claimedPngSize(const std::filesystem::path& file);

} // namespace qdl
