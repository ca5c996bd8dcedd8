/*
 * Packs letters into a square page, left to right in rows, and queues their bitmaps until the
 * renderer takes them. Both hasRoomFor and add go by placeFor, and add does not check the room
 * itself, so ask first.
 */
#include "desktop/graphics/texture_source.hpp"

#include <algorithm>
#include <utility>

namespace qdl {

bool GlyphPage::hasRoomFor(const Bitmap& bitmap) const {
    const SDL_Rect place = placeFor(bitmap);
    return place.x + place.w <= size_ && place.y + place.h <= size_;
}

Rect GlyphPage::add(Bitmap bitmap) {
    const SDL_Rect place = placeFor(bitmap);
    cursor_ = {place.x + place.w, place.y};
    rowBottom_ = std::max(rowBottom_, place.y + place.h);
    patches_.push_back({place, std::move(bitmap)});

    const double size = size_;
    return {place.x / size, place.y / size, (place.x + place.w) / size, (place.y + place.h) / size};
}

std::vector<GlyphPage::Patch> GlyphPage::takePatches() {
    return std::exchange(patches_, {});
}

int GlyphPage::rowsInUse() const {
    constexpr int smoothing = 2; // Rows below the letters that smoothing may reach.
    return std::min(rowBottom_ + smoothing, size_);
}

// In a page of 256, a letter 10 wide at column 250 moves to column 0, below the lowest letter so
// far.
SDL_Rect GlyphPage::placeFor(const Bitmap& bitmap) const {
    const SDL_Point corner = cursor_.x + bitmap.width() <= size_ ? cursor_ : SDL_Point{0, rowBottom_};
    return {corner.x, corner.y, bitmap.width(), bitmap.height()};
}

} // namespace qdl
