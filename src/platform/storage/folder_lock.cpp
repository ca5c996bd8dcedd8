/*
 * Makes and opens a data folder, then locks it through that open descriptor, which the object
 * holds for as long as it lives.
 */
#include "platform/storage/folder_lock.hpp"

#include "platform/base/console.hpp"
#include "platform/base/error.hpp"
#include "platform/storage/save_watch.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qdl {
namespace {

const std::filesystem::path& created(const std::filesystem::path& folder) {
    // An error here is dropped because a folder that could not be made also fails to open in the
    // constructor, which reports it.
    std::error_code foundOnOpening;
    std::filesystem::create_directories(folder, foundOnOpening);
    return folder;
}

} // namespace

FolderLock::FolderLock(const std::filesystem::path& folder, SaveWatch& watch)
    : folder_(created(folder), O_RDONLY | O_DIRECTORY),
      isWritable_(folder_.isOpen() && ::access(folder.c_str(), W_OK) == 0) {
    if (!isWritable_) {
        watch.report(folder, SaveTrouble::folderReadOnly);
        watch.console().print("cannot write to the data folder {}: {}; progress will not be saved", folder.string(),
                              lastSystemError().message());
    } else if (::flock(folder_.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw Error(
            fmt::format("cannot use the data folder {}: another copy of the game is running on it", folder.string()));
    }
}

} // namespace qdl
