#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace qdl {

/// More than any file that the game reads, and little enough to hold in memory.
inline constexpr std::uintmax_t largestReadFile = std::uintmax_t{256} << 20; // bytes

/// What reading a whole file found.
struct FileRead {
    enum class Outcome : std::uint8_t {
        read,
        missing,    ///< there is nothing at the path
        unreadable, ///< opening or reading failed for `error`
        notAFile,   ///< a folder, a pipe or a device
        tooLarge,   ///< `size` is over the limit
    };

    Outcome outcome = Outcome::read;
    std::string content;     ///< when read
    std::error_code error;   ///< when missing or unreadable
    std::uintmax_t size = 0; ///< bytes, when read or too large

    bool isRead() const { return outcome == Outcome::read; }
    /// Why it was not read, for a console line.
    std::string fault() const;
};

enum class FileKinds : std::uint8_t {
    regular, ///< A file, or a link to one: reading never blocks.
    any,     ///< Also a pipe, which is read until its writer closes it.
};

/// Reads a file whole, and at most `largest` bytes of it.
FileRead readWholeFile(const std::filesystem::path& path, std::uintmax_t largest = largestReadFile,
                       FileKinds kinds = FileKinds::regular);

/// The whole content of a file of any kind; nothing if it cannot be read to its end.
std::optional<std::string> readFile(const std::filesystem::path& path);

} // namespace qdl
