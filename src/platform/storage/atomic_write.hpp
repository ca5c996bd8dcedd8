#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>

namespace qdl {

enum class WriteStep : std::uint8_t { create, write, syncFile, rename, syncFolder };

/// Asked before each step; an error that it returns is taken as that step's failure.
using WriteFault = std::function<std::error_code(WriteStep)>;

/// Replaces the file's content. After a failure or a crash at any point it holds the whole old or the whole new one.
std::error_code writeAtomically(const std::filesystem::path& file, std::string_view content,
                                const WriteFault& fault = {});

} // namespace qdl
