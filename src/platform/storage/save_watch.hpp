#pragma once

#include "platform/base/listeners.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <system_error>

namespace qdl {

class Console;

/// What keeps the player's progress from being read or kept, as the player is told of it.
enum class SaveTrouble : std::uint8_t {
    none,
    folderReadOnly, ///< the data folder, or a file in it, may not be written
    diskFull,
    writeFailed, ///< for any other reason
    readDenied,  ///< a saved file may not be read
    readFailed,  ///< a saved file gives a read error
    readNoFile,  ///< a saved file is a pipe, a device or a folder
};

/// The trouble that a failed save meets for `error`.
SaveTrouble writeTrouble(std::error_code error);
/// The trouble that a saved file which cannot be read meets for `error`.
SaveTrouble readTrouble(std::error_code error);

/// Gathers what the files of one data folder meet, so that the player hears of a trouble once, however many files
/// it hits and however often they are saved, and again only when it changes. Each file tells the console itself.
class SaveWatch {
public:
    explicit SaveWatch(const Console& console) : console_(console) {}

    const Console& console() const { return console_; }

    /// Called with each new trouble that the player should be told of.
    Listeners<SaveTrouble> changes;

    /// What `file` meets now: `none` after it is read or saved.
    void report(const std::filesystem::path& file, SaveTrouble trouble);
    /// The last trouble that was told, while any file still meets one.
    SaveTrouble shown() const { return shown_; }

private:
    const Console& console_;
    std::map<std::filesystem::path, SaveTrouble> troubles_;
    SaveTrouble shown_ = SaveTrouble::none;
};

} // namespace qdl
