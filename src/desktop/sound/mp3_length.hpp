#pragma once

#include "platform/time/millis.hpp"

#include <filesystem>

namespace qdl {

/// How long an MP3 file plays, read from its first frame without decoding. Throws an Error that names the file.
Millis mp3Length(const std::filesystem::path& file);

} // namespace qdl
