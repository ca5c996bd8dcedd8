/*
 * Makes a folder of its own under the system's temporary directory, and deletes it with all its
 * content on destruction.
 */
#include "platform/storage/scratch_folder.hpp"

#include "platform/storage/file_descriptor.hpp"

#include <cstdlib>

namespace qdl {

ScratchFolder::ScratchFolder() {
    std::string name = std::filesystem::temp_directory_path() / "quendral-XXXXXX";
    // Replaces the X's inside `name` with the characters that make it unique.
    if (mkdtemp(name.data()) == nullptr)
        throw std::system_error(lastSystemError(), "cannot make " + name);
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace qdl
