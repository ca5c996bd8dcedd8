#pragma once

#include "desktop/graphics/bitmap.hpp"

#include <variant>
#include <vector>

namespace qdl {

struct ImageSource {
    std::filesystem::path file;
    std::optional<unsigned> colorKey;

    friend bool operator==(const ImageSource&, const ImageSource&) = default;
};

/// A square texture that is filled with letters, row by row. Its pixels live in the renderer, which holds only the rows
/// in use and keeps the letters it has been sent until it holds them all.
class GlyphPage {
public:
    struct Patch {
        SDL_Rect place;
        Bitmap bitmap;
    };

    explicit GlyphPage(int size) : size_(size) {}

    int size() const { return size_; }
    bool hasRoomFor(const Bitmap& bitmap) const;
    /// Returns where it has gone, from 0 to 1.
    Rect add(Bitmap bitmap);
    /// What has been added since the last call.
    std::vector<Patch> takePatches();
    /// The rows from the top that letters, and the smoothing at their edges, reach.
    int rowsInUse() const;

private:
    SDL_Rect placeFor(const Bitmap& bitmap) const;

    int size_;
    SDL_Point cursor_{};
    int rowBottom_ = 0;
    std::vector<Patch> patches_;
};

using TextureSource = std::variant<ImageSource, GlyphPage>;

} // namespace qdl
