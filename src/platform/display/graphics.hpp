#pragma once

#include "platform/base/geometry.hpp"
#include "platform/display/draw_list.hpp"

#include <filesystem>
#include <optional>

namespace qdl {

enum class Font {
    system, ///< Quicksand Bold.
    game,   ///< Dosis ExtraBold.
};

/// Which regional forms Chinese characters take.
enum class Script { japanese, simplifiedChinese, traditionalChinese };

struct Typeface {
    Font font = Font::system;
    Script script = Script::japanese;

    friend auto operator<=>(const Typeface&, const Typeface&) = default;
};

struct Glyph {
    TextureId texture = TextureId::none; ///< White on nothing; none for a blank.
    Rect uv;
    Rect box; ///< Pixels from the pen, which stands on the baseline.
};

/// The back end that holds pictures and letters.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// The same id for the same file. The file is not decoded until a list that uses it is drawn.
    /// Pixels of the colour `colorKey` (0xRRGGBB) are see-through.
    virtual TextureId image(const std::filesystem::path& file, std::optional<unsigned> colorKey) = 0;

    /// How far the pen moves, as a share of the font size; nothing when no face has the character.
    virtual std::optional<double> advance(Typeface typeface, char32_t character) = 0;
    /// The character at a font size of `pixelSize`, swollen all round by `outline` pixels. It stays valid for good.
    virtual Glyph glyph(Typeface typeface, char32_t character, int pixelSize, int outline) = 0;
};

} // namespace qdl
