/*
 * Sorts system errors into the troubles a player is told of, and keeps the present trouble of each
 * file that has one.
 */
#include "platform/storage/save_watch.hpp"

#include <cerrno>

namespace qdl {

SaveTrouble writeTrouble(std::error_code error) {
    if (error == std::errc::no_space_on_device || error == std::error_code(EDQUOT, std::generic_category()))
        return SaveTrouble::diskFull;
    // The folder is gone, or its place is taken, as well as barred.
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
        error == std::errc::read_only_file_system || error == std::errc::no_such_file_or_directory ||
        error == std::errc::not_a_directory)
        return SaveTrouble::folderReadOnly;
    return SaveTrouble::writeFailed;
}

SaveTrouble readTrouble(std::error_code error) {
    const bool isDenied = error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
    return isDenied ? SaveTrouble::readDenied : SaveTrouble::readFailed;
}

void SaveWatch::report(const std::filesystem::path& file, SaveTrouble trouble) {
    if (trouble == SaveTrouble::none)
        troubles_.erase(file);
    else
        troubles_[file] = trouble;
    // Recovery is silent and resets `shown_` only when the last file is well, so the same trouble
    // is told again if it returns later. A second file that meets the trouble already shown
    // dispatches nothing.
    if (troubles_.empty())
        shown_ = SaveTrouble::none;
    else if (trouble != SaveTrouble::none && trouble != shown_)
        changes.dispatch(shown_ = trouble);
}

} // namespace qdl
