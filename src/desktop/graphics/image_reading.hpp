#pragma once

#include "desktop/graphics/texture_source.hpp"

#include <future>

namespace qdl {

/// How a texture holds its pixels: premultiplied RGBA for OpenGL, straight BGRA for the software renderer, which
/// refuses custom blend modes.
enum class PixelForm { premultiplied, straight };

/// From the form in which an image file is read.
void convert(Bitmap& bitmap, PixelForm form);

/// Reads an image and converts it, on a thread of its own. `get` throws an Error that names the file.
std::future<Bitmap> readAside(ImageSource image, PixelForm form);

} // namespace qdl
