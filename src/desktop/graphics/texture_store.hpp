#pragma once

#include "desktop/graphics/texture_source.hpp"
#include "platform/display/draw_list.hpp"

#include <map>

namespace qdl {

class Console;
class DesktopGraphics;

using SdlTexture = Owned<SDL_Texture, SDL_DestroyTexture>;

/// The textures of one renderer, each made when a list first uses it.
class TextureStore {
public:
    TextureStore(SDL_Renderer* renderer, DesktopGraphics& graphics, const Console& console);

    /// False on the software renderer, which refuses custom blend modes and so gets straight alpha.
    bool isPremultiplied() const { return blendMode_ != SDL_BLENDMODE_BLEND; }

    /// Brings up to date all that `list` uses. A broken file gets a console line, once.
    void prepare(const DrawList& list);
    /// Nothing for a broken file.
    SDL_Texture* find(TextureId id) const { return textures_.at(id).get(); }
    SdlTexture make(SDL_Point size, SDL_TextureAccess access) const;

private:
    Bitmap decode(const ImageSource& image) const;
    /// Into the form that the textures of `make` hold.
    void convert(Bitmap& bitmap) const;
    SdlTexture upload(const Bitmap& bitmap) const;
    void patch(SdlTexture& texture, GlyphPage& page) const;

    SDL_Renderer* renderer_;
    DesktopGraphics& graphics_;
    const Console& console_;
    SDL_BlendMode blendMode_;
    int largestSize_; ///< Pixels a side.
    std::map<TextureId, SdlTexture> textures_;
};

} // namespace qdl
