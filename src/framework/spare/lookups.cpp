#include "framework/spare/lookups.hpp"

#include "framework/util/text_format.hpp"
#include "platform/device/device.hpp"

#include <fstream>

namespace qdl::util {

int char_count(std::string_view text, char character) {
    return charCount(text, character);
}

bool doesFileExist(const Device& device, std::string_view name, const std::optional<std::filesystem::path>& folder) {
    return std::ifstream(folder.value_or(device.dataFolder()) / name).is_open();
}

} // namespace qdl::util
