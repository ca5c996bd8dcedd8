/*
 * Keeps an SDL surface in one fixed pixel layout, so that its pixels can be walked as one flat
 * span. Both constructors establish that layout, and loading from a file goes through the second
 * of them. The scans for ink and the colour edits rely on it and change or read the surface in
 * place.
 */
#include "desktop/graphics/bitmap.hpp"

#include "platform/base/error.hpp"
#include "platform/base/png_header.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace qdl {
namespace {

constexpr Uint32 pixelFormat = SDL_PIXELFORMAT_RGBA32;
constexpr const char* noRoom = "cannot hold a picture";

unsigned rgbOf(SDL_Color pixel) {
    return static_cast<unsigned>(pixel.r << 16 | pixel.g << 8 | pixel.b);
}

} // namespace

Bitmap::Bitmap(int width, int height)
    : surface_(made(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, pixelFormat), noRoom)) {}

Bitmap::Bitmap(Surface anyFormat) : surface_(std::move(anyFormat)) {
    // Padded rows force a conversion even where the format fits, since `pixels` and `at` step from
    // row to row by the width alone.
    if (surface_->format->format != pixelFormat || pitch() != width() * surface_->format->BytesPerPixel)
        surface_.reset(made(SDL_ConvertSurfaceFormat(surface(), pixelFormat, 0), noRoom));
}

Bitmap Bitmap::load(const std::filesystem::path& file, std::optional<unsigned> colorKey) {
    const std::string failure = "cannot read the image " + file.string();
    // A small file can unpack to gigabytes.
    if (const auto size = claimedPngSize(file); size && std::max(size->x, size->y) > longestSide)
        throw Error(failure + ": it is too large");
    Bitmap bitmap(Surface(made(IMG_Load(file.c_str()), failure)));
    if (colorKey)
        bitmap.clearColor(*colorKey);
    return bitmap;
}

void Bitmap::save(const std::filesystem::path& file) const {
    if (IMG_SavePNG(surface(), file.c_str()) != 0)
        throwSdlError("cannot write " + file.string());
}

std::span<SDL_Color> Bitmap::pixels() const {
    return {static_cast<SDL_Color*>(surface_->pixels), static_cast<std::size_t>(width()) * height()};
}

SDL_Rect Bitmap::inkIn(const SDL_Rect& area) const {
    // Both corners start beyond the opposite edges, so the first inked pixel replaces them; a
    // `last.x` still at -1 means that there was none.
    SDL_Point first{width(), height()};
    SDL_Point last{-1, -1};
    for (int y = std::max(area.y, 0); y < std::min(area.y + area.h, height()); ++y) {
        for (int x = std::max(area.x, 0); x < std::min(area.x + area.w, width()); ++x) {
            if (at(x, y).a > 0) {
                first = {std::min(first.x, x), std::min(first.y, y)};
                last = {std::max(last.x, x), y};
            }
        }
    }
    // Both corners are inked pixels themselves, hence the 1: ink in columns 3 to 5 is 3 wide.
    return last.x < 0 ? SDL_Rect{} : SDL_Rect{first.x, first.y, last.x - first.x + 1, last.y - first.y + 1};
}

bool Bitmap::isBlank(const Rect& uv) const {
    const auto pixel = [](double share, int extent) { return static_cast<int>(std::lround(share * extent)); };
    // Position and size are rounded separately: in a width of 10, a left of 0.25 and a width of
    // 0.5 become 3 and 5. A part that rounds to no pixels counts as blank.
    const SDL_Rect area{pixel(uv.left, width()), pixel(uv.top, height()), pixel(uv.width(), width()),
                        pixel(uv.height(), height())};
    return inkIn(area).w == 0;
}

void Bitmap::clearColor(unsigned key) {
    // The comparison leaves alpha out, and a match loses its colour as well as its alpha.
    std::ranges::replace_if(
        pixels(), [key](SDL_Color pixel) { return rgbOf(pixel) == key; }, SDL_Color{});
}

void Bitmap::premultiply() {
    for (SDL_Color& pixel : pixels()) {
        if (pixel.a == SDL_ALPHA_OPAQUE)
            continue;
        // The 127 rounds to the nearest level: 101 at alpha 128 gives (12928 + 127) / 255 = 51,
        // not 50. A second pass would darken the pixels again.
        const auto faded = [&pixel](Uint8 level) { return static_cast<Uint8>((level * pixel.a + 127) / 255); };
        pixel = {faded(pixel.r), faded(pixel.g), faded(pixel.b), pixel.a};
    }
}

} // namespace qdl
