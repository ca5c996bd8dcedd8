#include "desktop/graphics/image_reading.hpp"

#include <utility>

namespace qdl {

void convert(Bitmap& bitmap, PixelForm form) {
    if (form == PixelForm::premultiplied)
        bitmap.premultiply();
    else
        for (SDL_Color& pixel : bitmap.pixels())
            std::swap(pixel.r, pixel.b);
}

std::future<Bitmap> readAside(ImageSource image, PixelForm form) {
    return aside([image = std::move(image), form] {
        Bitmap bitmap = Bitmap::load(image.file, image.colorKey);
        convert(bitmap, form);
        return bitmap;
    });
}

} // namespace qdl
