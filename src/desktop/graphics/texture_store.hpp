#pragma once

#include "desktop/graphics/image_reading.hpp"
#include "desktop/graphics/texture_source.hpp"
#include "platform/display/draw_list.hpp"

#include <future>
#include <map>

namespace qdl {

class Console;
class DesktopGraphics;

using SdlTexture = Owned<SDL_Texture, SDL_DestroyTexture>;

struct HeldTexture {
    SdlTexture texture; ///< Nothing for a broken file.
    Band band;          ///< The part of the image that it holds.
    /// Of a page of letters whose texture may yet grow: all that it holds, to be sent again to a larger one.
    std::vector<GlyphPage::Patch> letters;
};

/// The textures of one renderer, each made when a list first uses it. The first picture gets only the rows that it
/// shows, and only those are decoded, which shortens the start and keeps the menu small; such an image is loaded whole
/// once more of it is needed.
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
    /// In the form that the textures of `make` hold: the rows of `wanted`, or all. Begun by the graphics if they have
    /// foreseen it in that form.
    std::future<ImageRows> read(TextureId id, const ImageSource& image, std::optional<Band> wanted) const;
    /// Throws an Error if the renderer cannot hold what has been read from `image`.
    void checkSize(const Bitmap& bitmap, const ImageSource& image) const;
    /// `rows`, which `image` holds.
    HeldTexture upload(const ImageRows& image, Rows rows) const;
    void patch(HeldTexture& held, GlyphPage& page) const;

    SDL_Renderer* renderer_;
    DesktopGraphics& graphics_;
    const Console& console_;
    SDL_BlendMode blendMode_;
    int largestSize_; ///< Pixels a side.
    std::map<TextureId, HeldTexture> textures_;
};

} // namespace qdl
