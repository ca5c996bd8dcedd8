#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qdl {

/// The whole content of a file; nothing if it cannot be read to its end.
std::optional<std::string> readFile(const std::filesystem::path& path);

} // namespace qdl
