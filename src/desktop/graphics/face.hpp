#pragma once

#include "desktop/graphics/bitmap.hpp"

#include <SDL_ttf.h>

namespace qdl {

/// One character, white on nothing, with a clear border of one pixel.
struct Letter {
    Bitmap bitmap;
    SDL_Point corner; ///< Of the bitmap, in pixels from the pen.
};

/// One face of a font file, at any size.
class Face {
public:
    /// Throws an Error that names the file.
    Face(const std::filesystem::path& file, int index);

    bool has(char32_t character) const;
    /// As a share of the font size.
    double advance(char32_t character);
    /// Nothing for a blank.
    std::optional<Letter> draw(char32_t character, int pixelSize, int outline);

private:
    /// SDL_ttf counts its users.
    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
    };

    void setSize(int pixelSize);
    std::optional<Bitmap> render(char32_t character, int outline);

    Library library_;
    int pixelSize_;
    Owned<TTF_Font, TTF_CloseFont> font_;
};

} // namespace qdl
