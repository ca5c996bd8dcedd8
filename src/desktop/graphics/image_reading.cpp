/*
 * Reads images on other threads and hands them over as futures. Given a band, it first tries to
 * decode just the rows needed, and falls back to loading the whole file. Either way the colour key
 * is applied to the pixels as read, and conversion comes last, because premultiplying or swapping
 * channels would change the colours that the key is compared with.
 */
#include "desktop/graphics/image_reading.hpp"

#include "desktop/graphics/png_rows.hpp"
#include "platform/base/png_header.hpp"

#include <algorithm>
#include <utility>

namespace qdl {
namespace {

/// Nothing where the file cannot be read row by row; the whole is then read the usual way, which also refuses an
/// image that is too large.
std::optional<ImageRows> readRows(const ImageSource& image, Band wanted) {
    const auto claimed = claimedPngSize(image.file);
    if (!claimed || std::max(claimed->x, claimed->y) > Bitmap::longestSide || claimed->x < 1 || claimed->y < 1)
        return std::nullopt;
    const auto height = static_cast<int>(claimed->y);
    const Rows rows = rowsOf(wanted, height);
    // An inside-out band ends here: top 1 and bottom 0 of 100 rows give first 98 and end 2.
    if (rows.count() <= 0)
        return std::nullopt;
    Bitmap bitmap(static_cast<int>(claimed->x), rows.count());
    // Rows before the band are passed over, and the rest move up: with a first row of 48, row 50
    // lands in row 2 of the bitmap.
    const bool isRead = readPngRows(image.file, rows.end, [&](int row, std::span<const SDL_Color> pixels) {
        if (row >= rows.first && std::ssize(pixels) == bitmap.width())
            std::ranges::copy(pixels, &bitmap.at(0, row - rows.first));
    });
    if (!isRead)
        return std::nullopt;
    if (image.colorKey)
        bitmap.clearColor(*image.colorKey);
    return ImageRows{std::move(bitmap), rows.first, height};
}

} // namespace

void convert(Bitmap& bitmap, PixelForm form) {
    if (form == PixelForm::premultiplied)
        bitmap.premultiply();
    else
        for (SDL_Color& pixel : bitmap.pixels())
            std::swap(pixel.r, pixel.b);
}

std::future<ImageRows> readAside(ImageSource image, PixelForm form, std::optional<Band> wanted) {
    // The task holds its own copy of the source, so nothing of the caller's has to outlive the
    // call.
    return aside([image = std::move(image), form, wanted] {
        std::optional<ImageRows> read = wanted ? readRows(image, *wanted) : std::nullopt;
        if (!read) {
            Bitmap bitmap = Bitmap::load(image.file, image.colorKey);
            const int height = bitmap.height();
            read.emplace(ImageRows{std::move(bitmap), 0, height});
        }
        convert(read->bitmap, form);
        return std::move(*read);
    });
}

} // namespace qdl
