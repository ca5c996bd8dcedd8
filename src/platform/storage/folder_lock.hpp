#pragma once

#include "platform/storage/file_descriptor.hpp"

#include <filesystem>

namespace qdl {

/// Keeps every other app out of a data folder while it lives. The lock also ends with a crashed process.
class FolderLock {
public:
    /// Makes the folder if it is missing. Throws an Error if that fails, or if the folder is in use.
    explicit FolderLock(const std::filesystem::path& folder);

private:
    FileDescriptor folder_;
};

} // namespace qdl
