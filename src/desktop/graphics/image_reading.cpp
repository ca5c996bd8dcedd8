#include "desktop/graphics/image_reading.hpp"

namespace qdl {

std::future<Bitmap> readAside(ImageSource image) {
    return aside([image = std::move(image)] { return Bitmap::load(image.file, image.colorKey); });
}

} // namespace qdl
