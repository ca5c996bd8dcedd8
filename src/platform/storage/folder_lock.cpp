#include "platform/storage/folder_lock.hpp"

#include "platform/base/error.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

namespace qdl {
namespace {

[[noreturn]] void refuse(const std::filesystem::path& folder, std::error_code reason) {
    const bool inUse = reason == std::errc::operation_would_block;
    throw Error(fmt::format("cannot use the data folder {}: {}", folder.string(),
                            inUse ? "another copy of the game is running on it" : reason.message()));
}

const std::filesystem::path& created(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        refuse(folder, error);
    return folder;
}

} // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) : folder_(created(folder), O_RDONLY | O_DIRECTORY) {
    if (!folder_.isOpen() || ::flock(folder_.number(), LOCK_EX | LOCK_NB) != 0)
        refuse(folder, lastSystemError());
}

} // namespace qdl
