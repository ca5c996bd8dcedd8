#include "platform/storage/atomic_write.hpp"

#include "platform/storage/file_descriptor.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

namespace qdl {
namespace {

bool writeAll(const FileDescriptor& file, std::string_view content) {
    while (!content.empty()) {
        const auto written = ::write(file.number(), content.data(), content.size());
        if (written >= 0)
            content.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

bool syncFolderOf(const std::filesystem::path& file) {
    const FileDescriptor folder(file.has_parent_path() ? file.parent_path() : ".", O_RDONLY | O_DIRECTORY);
    return folder.isOpen() && ::fsync(folder.number()) == 0;
}

} // namespace

std::error_code writeAtomically(const std::filesystem::path& file, std::string_view content, const WriteFault& fault) {
    std::error_code error;
    const auto step = [&](WriteStep which, const auto& succeeds) {
        if (!error && fault)
            error = fault(which);
        if (!error && !succeeds())
            error = lastSystemError();
    };

    const std::filesystem::path draftPath = file.string() + ".tmp";
    std::optional<FileDescriptor> draft;
    step(WriteStep::create, [&] { return draft.emplace(draftPath, O_WRONLY | O_CREAT | O_TRUNC).isOpen(); });
    step(WriteStep::write, [&] { return writeAll(*draft, content); });
    step(WriteStep::syncFile, [&] { return ::fsync(draft->number()) == 0; });
    step(WriteStep::rename, [&] { return ::rename(draftPath.c_str(), file.c_str()) == 0; });
    step(WriteStep::syncFolder, [&] { return syncFolderOf(file); });
    if (error)
        ::unlink(draftPath.c_str());
    return error;
}

} // namespace qdl
