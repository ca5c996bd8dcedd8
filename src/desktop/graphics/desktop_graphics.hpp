#pragma once

#include "desktop/graphics/font_library.hpp"
#include "desktop/graphics/image_reading.hpp"
#include "desktop/graphics/texture_source.hpp"

#include <deque>
#include <future>
#include <tuple>

namespace qdl {

struct DrawList;

/// Names the textures and measures and draws the letters. It needs no display; one Renderer may show what it holds.
class DesktopGraphics : public Graphics {
public:
    DesktopGraphics(Assets& assets, const Console& console);

    TextureId image(const std::filesystem::path& file, std::optional<unsigned> colorKey) override;
    std::optional<double> advance(Typeface typeface, char32_t character) override;
    Glyph glyph(Typeface typeface, char32_t character, int pixelSize, int outline) override;

    TextureSource& source(TextureId id) { return sources_.at(static_cast<std::size_t>(id) - 1); }

    /// Begins to read the rows of the images that `list` shows, each on a thread of its own, before there is a renderer
    /// for them. They are premultiplied, as the OpenGL renderer wants them.
    void foresee(const DrawList& list);
    /// The premultiplied pixels of an image, if `foresee` has begun them. `get` throws an Error that names the file.
    std::optional<std::future<ImageRows>> takeForeseen(TextureId id);

private:
    TextureId add(TextureSource source);
    Glyph place(Letter letter);

    FontLibrary fonts_;
    std::deque<TextureSource> sources_;
    std::map<TextureId, std::future<ImageRows>> foreseen_;
    TextureId openPage_ = TextureId::none;
    std::map<std::pair<Typeface, char32_t>, std::optional<double>> advances_;
    std::map<std::tuple<char32_t, int, int, Typeface>, Glyph> glyphs_;
};

} // namespace qdl
