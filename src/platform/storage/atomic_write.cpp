/*
 * Replaces a file by filling a draft beside it, flushing that, renaming it over the target and
 * flushing the folder. The steps share one failure slot: the first failure fills it and the later
 * steps are skipped, so the result names the step that stopped the save.
 */
#include "platform/storage/atomic_write.hpp"

#include "platform/storage/file_descriptor.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

namespace qdl {
namespace {

bool writeAll(const FileDescriptor& file, std::string_view content) {
    // A write may take only part of the content: if 4 of 10 bytes go out, the next round sends the
    // other 6. An interrupted call is simply repeated.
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
    // A bare file name has no parent path, so the current folder is flushed instead.
    const FileDescriptor folder(file.has_parent_path() ? file.parent_path() : ".", O_RDONLY | O_DIRECTORY);
    return folder.isOpen() && ::fsync(folder.number()) == 0;
}

/// The draft is always a new file of our own: one left by a crash is removed, and whatever else lies there, a link
/// above all, makes the save fail rather than be written through.
bool createDraft(const std::filesystem::path& path, std::optional<FileDescriptor>& draft) {
    // A folder at this name gets past the check, but then the exclusive open fails on it.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT && errno != EISDIR)
        return false;
    return draft.emplace(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW).isOpen();
}

} // namespace

std::optional<WriteFailure> writeAtomically(const std::filesystem::path& file, std::string_view content,
                                            const WriteFault& fault) {
    std::optional<WriteFailure> failure;
    const auto step = [&](WriteStep which, const auto& succeeds) {
        if (failure)
            return;
        if (auto error = fault ? fault(which) : std::error_code())
            failure = {which, error};
        else if (!succeeds())
            failure = {which, lastSystemError()};
    };

    const std::filesystem::path draftPath = file.string() + ".tmp";
    std::optional<FileDescriptor> draft;
    step(WriteStep::create, [&] { return createDraft(draftPath, draft); });
    step(WriteStep::write, [&] { return writeAll(*draft, content); });
    // Flushed before the rename, or a power cut could leave the final name on content that never
    // reached the disk.
    step(WriteStep::syncFile, [&] { return ::fsync(draft->number()) == 0; });
    step(WriteStep::rename, [&] { return ::rename(draftPath.c_str(), file.c_str()) == 0; });
    step(WriteStep::syncFolder, [&] { return syncFolderOf(file); });
    if (failure && !failure->isReplaced())
        ::unlink(draftPath.c_str());
    return failure;
}

} // namespace qdl
