#pragma once

#include "desktop/graphics/texture_source.hpp"

#include <future>

namespace qdl {

/// Reads an image on a thread of its own. `get` throws an Error that names the file.
std::future<Bitmap> readAside(ImageSource image);

} // namespace qdl
