#include "platform/storage/read_file.hpp"

#include <array>
#include <fstream>

namespace qdl {

std::optional<std::string> readFile(const std::filesystem::path& path) {
    constexpr std::size_t blockSize = 16384;
    std::ifstream file(path, std::ios::binary);
    std::string content;
    std::array<char, blockSize> block{};
    while (file) {
        file.read(block.data(), block.size());
        content.append(block.data(), static_cast<std::size_t>(file.gcount()));
    }
    return file.eof() && !file.bad() ? std::optional(std::move(content)) : std::nullopt;
}

} // namespace qdl
