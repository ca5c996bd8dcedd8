#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <system_error>

namespace qdl {

enum class WriteStep : std::uint8_t { create, write, syncFile, rename, syncFolder };

/// Asked before each step; an error that it returns is taken as that step's failure.
using WriteFault = std::function<std::error_code(WriteStep)>;

struct WriteFailure {
    WriteStep step;
    std::error_code error;

    /// The new content is in place, and only whether it survives a power cut is in doubt.
    bool isReplaced() const { return step == WriteStep::syncFolder; }
};

/// Replaces the file's content by way of the draft NAME.tmp. After a failure or a crash at any point the file holds
/// the whole old or the whole new content. Whatever lies at the draft's name is never written through.
std::optional<WriteFailure> writeAtomically(const std::filesystem::path& file, std::string_view content,
                                            const WriteFault& fault = {});

} // namespace qdl
