/*
 * Takes a picture's width and height from bytes 16 to 23 of its file, reading no further.
 */
#include "platform/base/png_header.hpp"

#include <fstream>
#include <string>

namespace qdl {

std::optional<Vec2> claimedPngSize(const std::filesystem::path& file) {
    constexpr std::size_t widthAt = 16;
    constexpr std::size_t numberLength = 4;
    std::string header(widthAt + 2 * numberLength, '\0');
    // A file that cannot be opened or has fewer than 24 bytes fails the read and yields nothing as
    // well.
    if (!std::ifstream(file, std::ios::binary).read(header.data(), std::ssize(header)) || header.substr(1, 3) != "PNG")
        return std::nullopt;
    const auto bigEndianAt = [&header](std::size_t start) {
        double value = 0;
        // The most significant byte comes first: 0, 0, 2, 128 gives 2 * 256 + 128 = 640. Without
        // the cast, bytes above 127 would count as negative where char is signed.
        for (const char byte : header.substr(start, numberLength))
            value = value * 256 + static_cast<unsigned char>(byte);
        return value;
    };
    return Vec2{bigEndianAt(widthAt), bigEndianAt(widthAt + numberLength)};
}

} // namespace qdl
