/*
 * Keeps the SDL textures behind the ids that draw lists use. For each list, prepare patches the
 * pages of letters at once and starts decoding the images it lacks, then collects and uploads
 * those in a second loop. The blend mode that the renderer accepts at construction settles the
 * texture format and the form of the pixels, so it is chosen before a texture is made.
 */
#include "desktop/graphics/texture_store.hpp"

#include "desktop/graphics/desktop_graphics.hpp"
#include "desktop/graphics/image_reading.hpp"
#include "platform/base/console.hpp"
#include "platform/base/error.hpp"

#include <algorithm>
#include <bit>
#include <limits>

namespace qdl {
namespace {

/// Also sets the mode for plain colour.
SDL_BlendMode chooseBlendMode(SDL_Renderer* renderer) {
    // The colour has been multiplied by its alpha beforehand, so it is added whole to what the
    // alpha leaves of the background.
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // Setting the mode is also the test for it: a renderer that cannot blend this way returns an
    // error.
    if (SDL_SetRenderDrawBlendMode(renderer, premultiplied) == 0)
        return premultiplied;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return SDL_BLENDMODE_BLEND;
}

int largestTextureOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // A width of 0 means that no limit is known, which includes a failed query.
    return info.max_texture_width > 0 ? info.max_texture_width : std::numeric_limits<int>::max();
}

} // namespace

TextureStore::TextureStore(SDL_Renderer* renderer, DesktopGraphics& graphics, const Console& console)
    : renderer_(renderer), graphics_(graphics), console_(console), blendMode_(chooseBlendMode(renderer)),
      largestSize_(largestTextureOf(renderer)) {}

void TextureStore::prepare(const DrawList& list) {
    // Has to be asked before the loop, which adds entries.
    const bool isFirstPicture = textures_.empty();
    const auto bands = bandsShownBy(list);
    // A new scene brings several sheets at once; they are decoded side by side.
    std::map<TextureId, std::future<ImageRows>> decoding;
    for (const auto& [id, band] : bands) {
        const auto [entry, isNew] = textures_.try_emplace(id);
        TextureSource& source = graphics_.source(id);
        if (auto* page = std::get_if<GlyphPage>(&source))
            patch(entry->second, *page);
        else if (isNew || !entry->second.band.holds(band))
            decoding[id] = read(id, std::get<ImageSource>(source), isFirstPicture ? std::optional(band) : std::nullopt);
    }
    for (auto& [id, pixels] : decoding) {
        // Emptied before the outcome is known. If the file proves broken, the entry stays without
        // a texture but with the default band, which stands for the whole image, so later lists do
        // not read it again.
        textures_[id] = {};
        const auto& image = std::get<ImageSource>(graphics_.source(id));
        try {
            const Band wanted = isFirstPicture ? bands.at(id) : Band();
            // An error thrown while decoding comes out here, so it costs a console line and the
            // other images still load.
            ImageRows read = pixels.get();
            if (!read.rows().holds(rowsOf(wanted, read.height))) // Foreseen for a picture that showed fewer rows.
                read = readAside(image, form(), wanted).get();
            checkSize(read.bitmap, image);
            textures_[id] = upload(read, rowsOf(wanted, read.height));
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

std::future<ImageRows> TextureStore::read(TextureId id, const ImageSource& image, std::optional<Band> wanted) const {
    // Foreseen pixels serve a premultiplied store only; for straight alpha the image is read anew.
    auto foreseen = graphics_.takeForeseen(id);
    return foreseen && isPremultiplied() ? std::move(*foreseen) : readAside(image, form(), wanted);
}

void TextureStore::checkSize(const Bitmap& bitmap, const ImageSource& image) const {
    if (std::max(bitmap.width(), bitmap.height()) > largestSize_)
        throw Error(fmt::format("cannot draw the image {}: it exceeds {} pixels", image.file.string(), largestSize_));
}

HeldTexture TextureStore::upload(const ImageRows& image, Rows rows) const {
    const Bitmap& bitmap = image.bitmap;
    SdlTexture texture = make({bitmap.width(), rows.count()}, SDL_TEXTUREACCESS_STATIC);
    // Rows are counted in the whole image, but the bitmap may begin further down: row 100 of an
    // image read from row 60 on is row 40 of the bitmap.
    SDL_UpdateTexture(texture.get(), nullptr, &bitmap.at(0, rows.first - image.first), bitmap.pitch());
    return {std::move(texture), rows.band(image.height)};
}

void TextureStore::patch(HeldTexture& held, GlyphPage& page) const {
    // A menu fills a small part of its page. The texture's rows are a power of two, as is the page's size, so that
    // the band maps a letter's place exactly and smoothing meets the same pixels.
    const int size = page.size();
    // With 70 rows in use, a page of 512 gets 128, and its band ends at 0.25. Once 130 are in use,
    // 256 exceeds the 128 that the band gives back, and a larger texture is made.
    const int rows = std::min(static_cast<int>(std::bit_ceil(static_cast<unsigned>(page.rowsInUse()))), size);
    const bool grows = !held.texture || rows > static_cast<int>(held.band.bottom * static_cast<float>(size));
    if (grows) {
        held.texture = make({size, rows}, SDL_TEXTUREACCESS_STATIC);
        // The contents of a new texture are undefined, and the letters cover just their own
        // places.
        const Bitmap clear(size, rows);
        SDL_UpdateTexture(held.texture.get(), nullptr, clear.pixels().data(), clear.pitch());
        held.band = Rows{0, rows}.band(size);
    }
    const auto send = [&held](const GlyphPage::Patch& letter) {
        SDL_UpdateTexture(held.texture.get(), &letter.place, letter.bitmap.pixels().data(), letter.bitmap.pitch());
    };
    // A new texture has lost the earlier letters. They are sent before the new ones join the list,
    // or those would go twice.
    if (grows)
        std::ranges::for_each(held.letters, send);
    for (auto& letter : page.takePatches()) {
        // Converted before it is kept, so that sending it again needs no conversion.
        convert(letter.bitmap, form());
        send(letter);
        if (rows < size)
            held.letters.push_back(std::move(letter));
    }
    // At full size the texture cannot grow again, so the copies are dropped. Assigning a new
    // vector gives up its memory too.
    if (rows == size)
        held.letters = std::vector<GlyphPage::Patch>();
}

} // namespace qdl
