#pragma once

#include "desktop/sdl.hpp"

#include <filesystem>
#include <functional>
#include <span>

namespace qdl {

/// Takes the pixels of one row, red, green, blue and alpha, a byte each.
using RowTaker = std::function<void(int row, std::span<const SDL_Color> pixels)>;

/// Decodes a PNG file row by row, handing the first `rows` to `take`, so that no more than a row of it is held at
/// once. False, having read nothing, for an interlaced file, whose rows come in several passes. Throws an Error that
/// names the file.
bool readPngRows(const std::filesystem::path& file, int rows, const RowTaker& take);

} // namespace qdl
