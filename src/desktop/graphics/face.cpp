/*
 * Measures and draws single characters of a font face through SDL_ttf. Drawing renders the letter,
 * lays it over a wider rim if an outline is asked for, and cuts the result down to its ink, noting
 * where that lies from the pen. The font has one current size, which measuring and drawing both
 * change, so each sets its own before asking for metrics.
 */
#include "desktop/graphics/face.hpp"

#include <algorithm>
#include <utility>

namespace qdl {
namespace {

constexpr int measuringSize = 1000; ///< Metrics come in whole pixels, so they are taken from a large letter.
constexpr SDL_Color white{255, 255, 255, 255};

/// Adds the ink of `source` to `target`, moved by `offset`.
void stamp(const Bitmap& source, Bitmap& target, SDL_Point offset) {
    // The bounds keep both pictures in range: an offset of -3 starts at source row 3, and an
    // offset of 4 into a target of 10 rows stops before source row 6.
    for (int y = std::max(0, -offset.y); y < std::min(source.height(), target.height() - offset.y); ++y) {
        for (int x = std::max(0, -offset.x); x < std::min(source.width(), target.width() - offset.x); ++x) {
            Uint8& alpha = target.at(x + offset.x, y + offset.y).a;
            // Capped, since 200 + 100 would wrap round to 44 in a byte.
            alpha = static_cast<Uint8>(std::min(alpha + source.at(x, y).a, SDL_ALPHA_OPAQUE));
        }
    }
}

std::optional<Letter> trimmed(const Bitmap& picture, SDL_Point pen) {
    const SDL_Rect ink = picture.inkIn({0, 0, picture.width(), picture.height()});
    if (ink.w == 0)
        return std::nullopt;
    // The border adds 2 to each side's length and moves the corner out by 1: ink at x = 12 with
    // the pen at 10 gives a corner of 1.
    Letter letter{Bitmap(ink.w + 2, ink.h + 2), {ink.x - 1 - pen.x, ink.y - 1 - pen.y}};
    // `stamp` writes alpha alone, so the colour has to be there beforehand.
    std::ranges::fill(letter.bitmap.pixels(), SDL_Color{white.r, white.g, white.b, SDL_ALPHA_TRANSPARENT});
    stamp(picture, letter.bitmap, {1 - ink.x, 1 - ink.y});
    return letter;
}

} // namespace

Face::Face(const std::filesystem::path& file, int index)
    : pixelSize_(measuringSize),
      font_(made(TTF_OpenFontIndex(file.c_str(), pixelSize_, index), "cannot read the font " + file.string())) {
    TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
}

bool Face::has(char32_t character) const {
    return TTF_GlyphIsProvided32(font_.get(), character) != 0;
}

double Face::advance(char32_t character) {
    setSize(measuringSize);
    int pixels = 0;
    TTF_GlyphMetrics32(font_.get(), character, nullptr, nullptr, nullptr, nullptr, &pixels);
    return static_cast<double>(pixels) / measuringSize;
}

std::optional<Letter> Face::draw(char32_t character, int pixelSize, int outline) {
    setSize(pixelSize);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font_.get(), character, &left, nullptr, nullptr, &top, nullptr);
    // SDL_ttf draws a whole line, and moves the pen in where a letter would stick out of that.
    const SDL_Point pen{std::max(0, -left) + outline, std::max(TTF_FontAscent(font_.get()), top) + outline};

    const auto body = render(character, 0);
    if (!body)
        return std::nullopt;
    auto rim = outline > 0 ? render(character, outline) : std::nullopt;
    if (!rim)
        return trimmed(*body, pen);
    stamp(*body, *rim, {outline, outline}); // The rim alone is hollow.
    return trimmed(*rim, pen);
}

void Face::setSize(int pixelSize) {
    // `exchange` stores the new size and yields the old one, so the font is touched only when the
    // size changes.
    if (std::exchange(pixelSize_, pixelSize) != pixelSize)
        TTF_SetFontSize(font_.get(), pixelSize);
}

std::optional<Bitmap> Face::render(char32_t character, int outline) {
    TTF_SetFontOutline(font_.get(), outline);
    Surface line(TTF_RenderGlyph32_Blended(font_.get(), character, white));
    // The font keeps its outline between calls, so it is put back for the metrics that `draw` asks
    // for next.
    TTF_SetFontOutline(font_.get(), 0);
    return line ? std::optional(Bitmap(std::move(line))) : std::nullopt;
}

} // namespace qdl
