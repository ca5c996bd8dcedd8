#pragma once

#include "platform/storage/file_descriptor.hpp"

#include <filesystem>

namespace qdl {

class SaveWatch;

/// Keeps every other app out of a data folder while it lives. The lock also ends with a crashed process.
class FolderLock {
public:
    /// Makes the folder if it is missing. Throws an Error if it is in use. A folder that cannot be written is only
    /// told to `watch`: the game can be played without saving.
    FolderLock(const std::filesystem::path& folder, SaveWatch& watch);

    bool isWritable() const { return isWritable_; }

private:
    FileDescriptor folder_;
    bool isWritable_;
};

} // namespace qdl
