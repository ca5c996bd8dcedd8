#pragma once

#include "platform/storage/file_descriptor.hpp"

#include <filesystem>

namespace qdl {

class Console;

/// Keeps every other app out of a data folder while it lives. The lock also ends with a crashed process.
class FolderLock {
public:
    /// Makes the folder if it is missing. Throws an Error if it is in use. A folder that cannot be written only gets
    /// a console line: the game can be played without saving.
    FolderLock(const std::filesystem::path& folder, const Console& console);

    bool isWritable() const { return isWritable_; }

private:
    FileDescriptor folder_;
    bool isWritable_;
};

} // namespace qdl
