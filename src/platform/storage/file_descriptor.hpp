#pragma once

#include <filesystem>
#include <system_error>

namespace qdl {

/// Owns an open file or folder of the operating system.
class FileDescriptor {
public:
    /// `flags` are those of open(2). A new file is private to the user. On failure `lastSystemError` says why.
    FileDescriptor(const std::filesystem::path& path, int flags);
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

std::error_code lastSystemError();

} // namespace qdl
