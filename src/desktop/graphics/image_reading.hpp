#pragma once

#include "desktop/graphics/band.hpp"
#include "desktop/graphics/texture_source.hpp"

#include <future>

namespace qdl {

/// How a texture holds its pixels: premultiplied RGBA for OpenGL, straight BGRA for the software renderer, which
/// refuses custom blend modes.
enum class PixelForm { premultiplied, straight };

/// From the form in which an image file is read.
void convert(Bitmap& bitmap, PixelForm form);

/// Some rows of an image, or all.
struct ImageRows {
    Bitmap bitmap;
    int first = 0;  ///< The row of the image that the bitmap's first is.
    int height = 0; ///< Of the whole image.

    Rows rows() const { return {first, first + bitmap.height()}; }
};

/// Reads an image and converts it, on a thread of its own: where `wanted` is given, only its rows, which are all that
/// is decoded. `get` throws an Error that names the file.
std::future<ImageRows> readAside(ImageSource image, PixelForm form, std::optional<Band> wanted = {});

} // namespace qdl
