/*
 * Turns draw lists into SDL geometry, either on the window or on an off-screen texture that is
 * read back as a bitmap. Both ways run through draw, which drops what is hidden, has the texture
 * store load what is left, develops the snapshots that the list refers to, and then clears the
 * target and sends one geometry call per planned draw call. Loading and developing have to come
 * before the target is set, because developing a snapshot is itself a draw onto another target.
 * Colours leave here premultiplied or straight, as the store's blend mode needs them.
 */
#include "desktop/graphics/renderer.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qdl {
namespace {

// SDL reads the hint while it creates a renderer, so it has to be set first.
SDL_Renderer* openRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // SDL makes the window anew for OpenGL, and back again if that fails.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    return made(renderer, "cannot draw");
}

/// From the second picture on: nothing shows before the first that could tear. The software renderer never waits.
void paceByDisplay(SDL_Renderer* renderer) {
    // Zeroed, so that a failed query counts as a renderer that is not accelerated.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    if ((info.flags & SDL_RENDERER_ACCELERATED) != 0)
        SDL_RenderSetVSync(renderer, 1);
}

int rounded(double value) {
    return static_cast<int>(std::lround(value));
}

SDL_Rect rounded(const Rect& box) {
    return {rounded(box.left), rounded(box.top), rounded(box.right) - rounded(box.left),
            rounded(box.bottom) - rounded(box.top)};
}

// Full red at an alpha of 0.5 gives 128 for both red and alpha, since 127.5 is rounded away from
// zero.
std::array<std::uint8_t, 4> premultiplied(const Color& color) {
    const auto level = [&color](double share) { return static_cast<std::uint8_t>(rounded(share * color.a * 255)); };
    return {level(color.r), level(color.g), level(color.b), level(1)};
}

} // namespace

// The store is built from the renderer, so renderer_ must stay declared before textures_. The same
// order destroys the textures before the renderer that they belong to.
Renderer::Renderer(SDL_Window* window, const Screen& screen, DesktopGraphics& graphics, const Console& console)
    : screen_(screen), renderer_(openRenderer(window)), textures_(renderer_.get(), graphics, console) {}

void Renderer::present(const DrawList& list) {
    SDL_Point pixels{};
    SDL_GetRendererOutputSize(renderer_.get(), &pixels.x, &pixels.y);
    draw(list, nullptr, pixels);
    SDL_RenderPresent(renderer_.get());
    // The exchange yields the old value, so the pacing is set up once, after the first picture is
    // out.
    if (!std::exchange(isPaced_, true))
        paceByDisplay(renderer_.get());
}

Bitmap Renderer::photograph(const DrawList& list, SDL_Point pixels) {
    const SdlTexture film = textures_.make(pixels, SDL_TEXTUREACCESS_TARGET);
    draw(list, film.get(), pixels);
    Bitmap photo(pixels.x, pixels.y);
    // Reads from the current target, which draw has left set to the film. Nothing may be drawn
    // elsewhere in between.
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, photo.pixels().data(), photo.pitch()))
        throwSdlError("cannot read the picture back");
    return photo;
}

void Renderer::draw(const DrawList& whole, SDL_Texture* target, SDL_Point pixels) {
    // An empty result means that the list is drawn as it stands, without a copy.
    const std::optional<DrawList> uncovered = withoutHidden(whole, screen_.visible());
    const DrawList& list = uncovered ? *uncovered : whole;
    textures_.prepare(list);
    developSnapshots(list);

    const Transform toPixels = screen_.toWindow({static_cast<double>(pixels.x), static_cast<double>(pixels.y)});
    // Not earlier: developSnapshots calls draw for each new film and leaves that film as the
    // target.
    SDL_SetRenderTarget(renderer_.get(), target);
    clear(list.background, rounded(toPixels(screen_.visible())), pixels);
    for (const DrawCall& call : planDrawCalls(list))
        drawCall(list, call, toPixels);
}

void Renderer::developSnapshots(const DrawList& list) {
    dropUnusedSnapshots();
    for (const Batch& batch : list.batches) {
        if (!batch.snapshot || snapshots_.contains(batch.snapshot))
            continue;
        // The size depends on the screen alone, not on the window, so every film is alike and a
        // spare one fits whichever snapshot comes next.
        const SDL_Point pixels{rounded(screen_.DDW * screen_.pixelScale), rounded(screen_.DDH * screen_.pixelScale)};
        SdlTexture film = spareFilm_ ? std::move(spareFilm_) : textures_.make(pixels, SDL_TEXTUREACCESS_TARGET);
        draw(*batch.snapshot, film.get(), pixels);
        snapshots_.emplace(batch.snapshot, std::move(film));
    }
}

// A use count of 1 means that the map is the last holder of the picture, so no list can ask for it
// again. Its film becomes the spare; if several are unused, the last one stays and the others are
// freed as it replaces them. The emptied entries are then erased.
void Renderer::dropUnusedSnapshots() {
    for (auto& [picture, film] : snapshots_)
        if (picture.use_count() == 1)
            spareFilm_ = std::move(film);
    std::erase_if(snapshots_, [](const auto& snapshot) { return !snapshot.second; });
}

void Renderer::clear(const Color& background, const SDL_Rect& visible, SDL_Point pixels) {
    const auto useColor = [this](const Color& color) {
        const SDL_Color levels = colorOf(premultiplied(color));
        SDL_SetRenderDrawColor(renderer_.get(), levels.r, levels.g, levels.b, levels.a);
    };
    // SDL_RenderClear ignores the clip rectangle, so with bars the whole target is made black
    // first and the background filled in after. For 800 visible columns out of 1000, the other 200
    // stay black. The clip rectangle stays set for the draw calls that follow.
    const bool hasBars = visible.w < pixels.x || visible.h < pixels.y;
    useColor(hasBars ? Color::black() : background);
    SDL_RenderClear(renderer_.get());
    SDL_RenderSetClipRect(renderer_.get(), &visible);
    if (hasBars) {
        useColor(background);
        SDL_RenderFillRect(renderer_.get(), &visible);
    }
}

void Renderer::drawCall(const DrawList& list, const DrawCall& call, const Transform& toPixels) {
    // The batches of a call are drawn with one texture, so the first one decides it. With neither
    // a snapshot nor a texture id it stays null, which SDL draws as plain colour.
    const Batch& batch = *call.front();
    SDL_Texture* texture = batch.snapshot ? snapshots_.at(batch.snapshot).get() : nullptr;
    Band band;
    if (batch.texture != TextureId::none) {
        const HeldTexture& held = textures_.find(batch.texture);
        texture = held.texture.get();
        band = held.band;
        // A broken file has no texture. Going on would paint its shape in plain colour.
        if (texture == nullptr)
            return;
    }
    vertices_.clear();
    for (const Batch* part : call)
        addVertices(list, *part, toPixels, band);
    // No indices are passed, as addVertices has already written one vertex for each; every three
    // in a row form a triangle.
    SDL_RenderGeometry(renderer_.get(), texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void Renderer::addVertices(const DrawList& list, const Batch& batch, const Transform& toPixels, Band band) {
    for (const int index : std::span(list.indices).subspan(batch.firstIndex, batch.indexCount)) {
        const Vertex& vertex = list.vertices[index];
        const Vec2 position = toPixels(Vec2{vertex.x, vertex.y});
        // SDL refuses the whole batch for one coordinate that has been rounded past the texture's edge.
        vertices_.push_back({{static_cast<float>(position.x), static_cast<float>(position.y)},
                             colorOf(vertex.color),
                             {std::clamp(vertex.u, 0.0F, 1.0F), std::clamp(band.within(vertex.v), 0.0F, 1.0F)}});
    }
}

// Takes premultiplied levels and divides the alpha out again where the renderer blends straight
// colours: 64 at an alpha of 128 becomes 127. An alpha of 0 returns early, as it cannot be divided
// by. The cap keeps a level above its alpha within a byte: 2 at an alpha of 1 would give 510.
SDL_Color Renderer::colorOf(std::array<std::uint8_t, 4> premultiplied) const {
    const auto [red, green, blue, alpha] = premultiplied;
    if (textures_.isPremultiplied() || alpha == 0)
        return {red, green, blue, alpha};
    const auto straight = [share = alpha](int level) { return static_cast<Uint8>(std::min(level * 255 / share, 255)); };
    return {straight(red), straight(green), straight(blue), alpha};
}

} // namespace qdl
