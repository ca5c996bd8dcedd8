#pragma once

#include "desktop/graphics/image_reading.hpp"
#include "platform/display/draw_list.hpp"

#include <future>
#include <map>

namespace qdl {

class Console;
class DesktopGraphics;

using SdlTexture = Owned<SDL_Texture, SDL_DestroyTexture>;

/// A stretch of an image's height, which runs from 0 to 1.
struct Band {
    float top = 0;
    float bottom = 1;

    bool holds(Band other) const { return top <= other.top && other.bottom <= bottom; }
    /// From the image's height to the band's own.
    float within(float v) const { return (v - top) / (bottom - top); }
};

struct HeldTexture {
    SdlTexture texture; ///< Nothing for a broken file.
    Band band;          ///< The part of the image that it holds.
};

/// The textures of one renderer, each made when a list first uses it. The first picture gets only the rows that it
/// shows, which shortens the start and keeps the menu small; such an image is loaded whole once more of it is needed.
class TextureStore {
public:
    TextureStore(SDL_Renderer* renderer, DesktopGraphics& graphics, const Console& console);

    /// False on the software renderer, which refuses custom blend modes and so gets straight alpha.
    bool isPremultiplied() const { return blendMode_ != SDL_BLENDMODE_BLEND; }
    PixelForm form() const { return isPremultiplied() ? PixelForm::premultiplied : PixelForm::straight; }

    /// Brings up to date all that `list` uses. A broken file gets a console line, once.
    void prepare(const DrawList& list);
    const HeldTexture& find(TextureId id) const { return textures_.at(id); }
    SdlTexture make(SDL_Point size, SDL_TextureAccess access) const;

private:
    /// In the form that the textures of `make` hold. Begun by the graphics if they have foreseen it in that form.
    std::future<Bitmap> read(TextureId id, const ImageSource& image) const;
    /// Throws an Error if the renderer cannot hold what has been read from `image`.
    void checkSize(const Bitmap& bitmap, const ImageSource& image) const;
    /// The rows of `wanted`, at least.
    HeldTexture upload(const Bitmap& bitmap, Band wanted = {}) const;
    void patch(SdlTexture& texture, GlyphPage& page) const;

    SDL_Renderer* renderer_;
    DesktopGraphics& graphics_;
    const Console& console_;
    SDL_BlendMode blendMode_;
    int largestSize_; ///< Pixels a side.
    std::map<TextureId, HeldTexture> textures_;
};

} // namespace qdl
