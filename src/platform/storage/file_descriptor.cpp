/*
 * Opens a file or folder for the lifetime of an object, and wraps errno as an error code.
 */
#include "platform/storage/file_descriptor.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace qdl {

FileDescriptor::FileDescriptor(const std::filesystem::path& path, int flags)
    : number_(::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}

FileDescriptor::~FileDescriptor() {
    if (isOpen())
        ::close(number_);
}

// Call it straight after the failure, before another call changes errno.
std::error_code lastSystemError() {
    return {errno, std::generic_category()};
}

} // namespace qdl
