/*
 * Small queries on text and files.
 */
#include "framework/spare/lookups.hpp"

#include "platform/device/device.hpp"

#include <algorithm>
#include <fstream>

namespace qdl::util {

int char_count(std::string_view text, char character) {
    return static_cast<int>(std::ranges::count(text, character));
}

// Opening the file proves it readable, not just present. An absolute `name` overrides the folder
// when the paths are joined.
bool doesFileExist(const Device& device, std::string_view name, const std::optional<std::filesystem::path>& folder) {
    return std::ifstream(folder.value_or(device.dataFolder()) / name).is_open();
}

} // namespace qdl::util
