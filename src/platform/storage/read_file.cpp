/*
 * Opens a path, measures it, reads it to the end, and reports each way this can fail as an outcome
 * instead of an exception. The kind and size checks use the open descriptor, so they speak of the
 * very file that is then read. The size is tested before the read, and again during and after it,
 * because a file can grow meanwhile.
 */
#include "platform/storage/read_file.hpp"

#include "platform/storage/file_descriptor.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace qdl {
namespace {

using Outcome = FileRead::Outcome;

FileRead failed(Outcome outcome, std::error_code error = {}, std::uintmax_t size = 0) {
    return {.outcome = outcome, .error = error, .size = size};
}

/// Reads to the end, in case the file has grown since it was measured. Returns false on a read error.
bool readAll(const FileDescriptor& file, std::uintmax_t largest, std::string& content) {
    constexpr std::size_t blockSize = 65536;
    std::array<char, blockSize> block{};
    for (;;) {
        const auto count = ::read(file.number(), block.data(), block.size());
        if (count == 0)
            return true;
        // After EINTR the count is negative but neither branch applies, so the loop reads again.
        // On a real error the caller still needs `errno`, so nothing here may overwrite it.
        if (count < 0 && errno != EINTR)
            return false;
        if (count > 0)
            content.append(block.data(), static_cast<std::size_t>(count));
        // Ends the read of a pipe that never closes. The content may be over the limit by up to
        // one block here, and the caller must measure it again to tell this from success.
        if (content.size() > largest)
            return true;
    }
}

} // namespace

std::string FileRead::fault() const {
    switch (outcome) {
    case Outcome::read: return "read";
    case Outcome::missing:
    case Outcome::unreadable: return error.message();
    case Outcome::notAFile: return "it is no regular file";
    case Outcome::tooLarge: return fmt::format("it holds {} bytes, far more than it ever should", size);
    }
    return {};
}

FileRead readWholeFile(const std::filesystem::path& path, std::uintmax_t largest, FileKinds kinds) {
    const bool isRegular = kinds == FileKinds::regular;
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const FileDescriptor file(path, isRegular ? O_RDONLY | O_NONBLOCK : O_RDONLY);
    // ENOTDIR means that a parent in the path is no folder, so nothing can lie at the path itself.
    if (!file.isOpen())
        return failed(errno == ENOENT || errno == ENOTDIR ? Outcome::missing : Outcome::unreadable, lastSystemError());
    struct stat status {};
    if (::fstat(file.number(), &status) != 0)
        return failed(Outcome::unreadable, lastSystemError());
    if (isRegular && !S_ISREG(status.st_mode))
        return failed(Outcome::notAFile);
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > largest)
        return failed(Outcome::tooLarge, {}, size);

    FileRead read{.size = size};
    read.content.reserve(static_cast<std::size_t>(size));
    if (!readAll(file, largest, read.content))
        return failed(Outcome::unreadable, lastSystemError());
    if (read.content.size() > largest)
        return failed(Outcome::tooLarge, {}, read.content.size());
    // The count of bytes read replaces the measured size, which is out of date if the file changed
    // in between.
    read.size = read.content.size();
    return read;
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    FileRead read = readWholeFile(path, largestReadFile, FileKinds::any);
    return read.isRead() ? std::optional(std::move(read.content)) : std::nullopt;
}

} // namespace qdl
