#include "desktop/graphics/texture_store.hpp"

#include "desktop/graphics/desktop_graphics.hpp"
#include "desktop/graphics/image_reading.hpp"
#include "platform/base/console.hpp"
#include "platform/base/error.hpp"

#include <algorithm>
#include <limits>

namespace qdl {
namespace {

/// Also sets the mode for plain colour.
SDL_BlendMode chooseBlendMode(SDL_Renderer* renderer) {
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    if (SDL_SetRenderDrawBlendMode(renderer, premultiplied) == 0)
        return premultiplied;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return SDL_BLENDMODE_BLEND;
}

int largestTextureOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return info.max_texture_width > 0 ? info.max_texture_width : std::numeric_limits<int>::max();
}

std::map<TextureId, Band> bandsShownBy(const DrawList& list) {
    std::map<TextureId, Band> bands;
    for (const Batch& batch : list.batches) {
        if (batch.texture == TextureId::none)
            continue;
        Band& band = bands.try_emplace(batch.texture, Band{.top = 1, .bottom = 0}).first->second;
        for (const int index : std::span(list.indices).subspan(batch.firstIndex, batch.indexCount)) {
            const float v = std::clamp(list.vertices[index].v, 0.0F, 1.0F);
            band = {std::min(band.top, v), std::max(band.bottom, v)};
        }
    }
    return bands;
}

} // namespace

TextureStore::TextureStore(SDL_Renderer* renderer, DesktopGraphics& graphics, const Console& console)
    : renderer_(renderer), graphics_(graphics), console_(console), blendMode_(chooseBlendMode(renderer)),
      largestSize_(largestTextureOf(renderer)) {}

void TextureStore::prepare(const DrawList& list) {
    const bool isFirstPicture = textures_.empty();
    const auto bands = bandsShownBy(list);
    // A new scene brings several sheets at once; they are decoded side by side.
    std::map<TextureId, std::future<Bitmap>> decoding;
    for (const auto& [id, band] : bands) {
        const auto [entry, isNew] = textures_.try_emplace(id);
        TextureSource& source = graphics_.source(id);
        if (auto* page = std::get_if<GlyphPage>(&source))
            patch(entry->second.texture, *page);
        else if (isNew || !entry->second.band.holds(band))
            decoding[id] = read(id, std::get<ImageSource>(source));
    }
    for (auto& [id, pixels] : decoding) {
        textures_[id] = {};
        try {
            const Bitmap bitmap = pixels.get();
            checkSize(bitmap, std::get<ImageSource>(graphics_.source(id)));
            textures_[id] = upload(bitmap, isFirstPicture ? bands.at(id) : Band());
        } catch (const Error& error) {
            console_.line(error.what());
        }
    }
}

SdlTexture TextureStore::make(SDL_Point size, SDL_TextureAccess access) const {
    // The renderers' own format, so that SDL keeps no second copy to convert from.
    const Uint32 format = isPremultiplied() ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_BGRA32;
    SdlTexture texture(made(SDL_CreateTexture(renderer_, format, access, size.x, size.y), "cannot make a texture"));
    SDL_SetTextureBlendMode(texture.get(), blendMode_);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

std::future<Bitmap> TextureStore::read(TextureId id, const ImageSource& image) const {
    auto foreseen = graphics_.takeForeseen(id);
    return foreseen && isPremultiplied() ? std::move(*foreseen) : readAside(image, form());
}

void TextureStore::checkSize(const Bitmap& bitmap, const ImageSource& image) const {
    if (std::max(bitmap.width(), bitmap.height()) > largestSize_)
        throw Error(fmt::format("cannot draw the image {}: it exceeds {} pixels", image.file.string(), largestSize_));
}

HeldTexture TextureStore::upload(const Bitmap& bitmap, Band wanted) const {
    constexpr int margin = 2; // Rows that smoothing may reach.
    const auto height = static_cast<float>(bitmap.height());
    const int top = std::max(static_cast<int>(wanted.top * height) - margin, 0);
    const int bottom = std::min(static_cast<int>(wanted.bottom * height) + margin, bitmap.height());
    SdlTexture texture = make({bitmap.width(), bottom - top}, SDL_TEXTUREACCESS_STATIC);
    SDL_UpdateTexture(texture.get(), nullptr, &bitmap.at(0, top), bitmap.pitch());
    return {std::move(texture), {static_cast<float>(top) / height, static_cast<float>(bottom) / height}};
}

void TextureStore::patch(SdlTexture& texture, GlyphPage& page) const {
    if (!texture)
        texture = upload(Bitmap(page.size(), page.size())).texture;
    for (auto& [place, bitmap] : page.takePatches()) {
        convert(bitmap, form());
        SDL_UpdateTexture(texture.get(), &place, bitmap.pixels().data(), bitmap.pitch());
    }
}

} // namespace qdl
