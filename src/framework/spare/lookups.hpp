#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace qdl {

class Device;

namespace util {

/// How many bytes of `text` equal `character`.
int char_count(std::string_view text, char character);

/// Whether the file can be read in `folder`, or without one in the data folder.
bool doesFileExist(const Device& device, std::string_view name,
                   const std::optional<std::filesystem::path>& folder = {});

} // namespace util
} // namespace qdl
