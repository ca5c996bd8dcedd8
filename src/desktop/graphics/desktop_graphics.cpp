/*
 * Gives out texture ids for image files and glyph pages, and remembers measures and letters so
 * that each is worked out once. A new letter goes from the font library to its face, which draws
 * it, and then onto the open glyph page, whose id and area are kept for later requests. Images can
 * be read ahead on other threads: `foresee` starts that from a draw list, and `takeForeseen` hands
 * the pending result over.
 */
#include "desktop/graphics/desktop_graphics.hpp"

#include "desktop/graphics/image_reading.hpp"
#include "platform/display/draw_list.hpp"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>

namespace qdl {
namespace {

// A menu needs few letters. Later pages are larger, since a text that is spread over two takes more draw calls.
constexpr int firstPageSize = 512;
constexpr int laterPageSize = 1024;
constexpr int largeBlockSize = 1 << 20;

} // namespace

DesktopGraphics::DesktopGraphics(Assets& assets, const Console& console) : fonts_(assets, console) {
    IMG_Init(IMG_INIT_PNG);                    // Its lazy start is not safe on several threads.
    mallopt(M_MMAP_THRESHOLD, largeBlockSize); // Or the heap would keep the room of every decoded sheet.
}

TextureId DesktopGraphics::image(const std::filesystem::path& file, std::optional<unsigned> colorKey) {
    const ImageSource wanted{file, colorKey};
    for (std::size_t index = 0; index < sources_.size(); ++index)
        if (const auto* known = std::get_if<ImageSource>(&sources_[index]); known != nullptr && *known == wanted)
            return static_cast<TextureId>(index + 1);
    return add(wanted);
}

std::optional<double> DesktopGraphics::advance(Typeface typeface, char32_t character) {
    // The entry is made before a face is sought, so a character that no face has is remembered as
    // empty and not sought again.
    const auto [entry, isNew] = advances_.try_emplace({typeface, character});
    if (Face* face = isNew ? fonts_.faceFor(typeface, character) : nullptr)
        entry->second = face->advance(character);
    return entry->second;
}

Glyph DesktopGraphics::glyph(Typeface typeface, char32_t character, int pixelSize, int outline) {
    const auto [entry, isNew] = glyphs_.try_emplace({character, pixelSize, outline, typeface});
    // Without a positive size, a face or any ink, the default Glyph stays in the table and answers
    // later requests too.
    if (Face* face = isNew && pixelSize > 0 ? fonts_.faceFor(typeface, character) : nullptr)
        if (auto letter = face->draw(character, pixelSize, outline))
            entry->second = place(std::move(*letter));
    return entry->second;
}

void DesktopGraphics::foresee(const DrawList& list) {
    // An image whose reading is still waiting to be taken keeps its first band, even if this list
    // shows more of it.
    for (const auto& [id, band] : bandsShownBy(list))
        if (const auto* image = std::get_if<ImageSource>(&source(id)); image != nullptr && !foreseen_.contains(id))
            foreseen_.emplace(id, readAside(*image, PixelForm::premultiplied, band));
}

std::optional<std::future<ImageRows>> DesktopGraphics::takeForeseen(TextureId id) {
    const auto found = foreseen_.find(id);
    if (found == foreseen_.end())
        return std::nullopt;
    std::future<ImageRows> pixels = std::move(found->second);
    // A result can be taken once; the next call for this id finds nothing unless `foresee` has
    // begun the image again.
    foreseen_.erase(found);
    return pixels;
}

// Sources are only appended, so ids stay valid. The first source gets 1, and `source` takes that 1
// off again.
TextureId DesktopGraphics::add(TextureSource source) {
    sources_.push_back(std::move(source));
    return static_cast<TextureId>(sources_.size());
}

Glyph DesktopGraphics::place(Letter letter) {
    // Looks the page up at each call, since `openPage_` may change in between.
    const auto page = [this]() -> GlyphPage& { return std::get<GlyphPage>(source(openPage_)); };
    const int width = letter.bitmap.width();
    const int height = letter.bitmap.height();
    const bool isFirst = openPage_ == TextureId::none;
    // `isFirst` must be tested first, as there is no page to ask yet. A letter larger than the
    // usual page gets one of its own size: 1300 by 900 pixels makes a page of 1300. The page
    // before it receives no more letters.
    if (isFirst || !page().hasRoomFor(letter.bitmap))
        openPage_ = add(GlyphPage(std::max({isFirst ? firstPageSize : laterPageSize, width, height})));

    const double left = letter.corner.x;
    const double top = letter.corner.y;
    return {openPage_, page().add(std::move(letter.bitmap)), {left, top, left + width, top + height}};
}

} // namespace qdl
