#pragma once

#include "desktop/graphics/draw_calls.hpp"
#include "desktop/graphics/texture_store.hpp"
#include "platform/display/screen.hpp"

namespace qdl {

/// Turns draw lists into pixels: with OpenGL where it can be had, else in software.
class Renderer {
public:
    Renderer(SDL_Window* window, const Screen& screen, DesktopGraphics& graphics, const Console& console);

    /// Shows `list` as large as it fits into the window.
    void present(const DrawList& list);
    /// Draws `list` off screen, as a window of `pixels` would show it.
    Bitmap photograph(const DrawList& list, SDL_Point pixels);

private:
    using Picture = std::shared_ptr<const DrawList>;

    /// Into `target`, or the window if there is none. What `whole` covers up is neither loaded nor drawn.
    void draw(const DrawList& whole, SDL_Texture* target, SDL_Point pixels);
    void developSnapshots(const DrawList& list);
    void dropUnusedSnapshots();
    void clear(const Color& background, const SDL_Rect& visible, SDL_Point pixels);
    void drawCall(const DrawList& list, const DrawCall& call, const Transform& toPixels);
    void addVertices(const DrawList& list, const Batch& batch, const Transform& toPixels, Band band);
    SDL_Color colorOf(std::array<std::uint8_t, 4> premultiplied) const;

    Screen screen_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    TextureStore textures_;
    std::map<Picture, SdlTexture> snapshots_;
    SdlTexture spareFilm_; ///< Kept for the next snapshot: making one would be the dearest part of a scene change.
    std::vector<SDL_Vertex> vertices_; ///< Of the call in hand.
    bool isPaced_ = false;             ///< Presents wait for the display's refresh.
};

} // namespace qdl
