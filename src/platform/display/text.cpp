/*
 * Lays out text in points and draws it as one quad a glyph. The layout is made when first needed
 * on a stage and kept until the text, the width or the typeface changes, so measuring and drawing
 * share the same lines. Glyphs are rasterised at a pixel size chosen for the current scale and
 * then scaled back to points, which keeps the layout independent of the resolution.
 */
#include "platform/display/text.hpp"

#include "platform/base/assets.hpp"
#include "platform/base/utf8.hpp"
#include "platform/display/canvas.hpp"
#include "platform/display/stage.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace qdl {
namespace {

// As shares of the font size.
constexpr double lineHeight = 1.2;
constexpr double baseline = 0.93;
constexpr double rimWidth = 0.075;
constexpr double rimDrop = 0.03;

constexpr double smallestSize = 7;
constexpr double largestPixelSize = 320;

/// A text that grows is rasterised at a few sizes only, or every frame of the growing would fill the glyph store.
int pixelSizeOf(double fontSize, double pixelScale, double screenScale) {
    // Rounds the enlargement to halves and never goes below 1. A font of 20 on a screen of 2
    // pixels a point, enlarged 1.3 times, takes step 1.5 and is rasterised at 60 pixels; shrunk
    // text uses its full-size glyphs.
    const double enlargement = std::max(std::ceil(2 * pixelScale / screenScale - 0.5) / 2, 1.0);
    return static_cast<int>(std::clamp(std::round(fontSize * screenScale * enlargement), 1.0, largestPixelSize));
}

/// Moves a point of an object that is neither scaled nor turned onto a pixel, where letters are sharpest.
Vec2 snapped(Vec2 point, const Transform& transform, const Screen& screen) {
    if (transform.xAxis != Vec2{1, 0} || transform.yAxis != Vec2{0, 1})
        return point;
    // Pixels count from the visible corner, not from the content's, so the screen origin is taken
    // off before rounding.
    const Vec2 pixel = (transform(point) - Vec2{screen.OX, screen.OY}) * screen.pixelScale;
    return point + (Vec2{std::round(pixel.x), std::round(pixel.y)} - pixel) / screen.pixelScale;
}

} // namespace

Text::Text(std::string text, TextStyle style) : text_(std::move(text)), style_(style) {
    fill = style.color;
}

void Text::setText(std::string text) {
    // Keeps the layout when nothing changes, so a caller may set the same text every frame at
    // little cost.
    if (text == text_)
        return;
    text_ = std::move(text);
    layout_.reset();
}

void Text::setWidth(std::optional<double> width) {
    style_.width = width;
    layout_.reset();
}

void Text::setNumber(double number) {
    // Fourteen digits hide binary noise: 0.1 + 0.2 shows as 0.3, and 3.0 as 3.
    setText(fmt::format("{:.14g}", number + 0.0)); // Adding 0 turns -0 into 0.
}

Rect Text::inkBounds() const {
    const Vec2 extent = layout().extent;
    const Vec2 corner{leftOf(extent.x), localBounds().top};
    return Rect::around(corner + extent / 2, extent);
}

Rect Text::localBounds() const {
    const Vec2 extent = layout().extent;
    return anchored({style_.width.value_or(extent.x), style_.height.value_or(extent.y)});
}

void Text::draw(Canvas& canvas) const {
    if (style_.emboss) {
        Color rim = *style_.emboss;
        // The rim fades together with the letters. It is drawn first, so that they lie on top of
        // it.
        rim.a *= fill.a;
        drawLetters(canvas, rim, rimWidth, rimDrop);
    }
    drawLetters(canvas, fill, 0, 0);
}

const Text::Layout& Text::layout() const {
    // Without a stage there are no glyph widths to measure with. An existing layout still serves,
    // as after removal.
    if (stage() == nullptr)
        return layout_ ? *layout_ : layout_.emplace(Layout());

    // A text that names no script follows the stage, so a change of the stage's script brings a
    // new layout at the next use.
    const Typeface typeface{style_.font, style_.script.value_or(stage()->script)};
    if (!layout_ || layout_->typeface != typeface) {
        layout_ = layOut(typeface, style_.size);
        // Goes down one point at a time, breaking the lines anew for each size. The limit is
        // tested before the step, so a text of 7.5 may end at 6.5.
        while (style_.shrinksToFit && !fits(*layout_) && layout_->fontSize > smallestSize)
            layout_ = layOut(typeface, layout_->fontSize - 1);
    }
    return *layout_;
}

Text::Layout Text::layOut(Typeface typeface, double fontSize) const {
    Layout layout{typeface, fontSize};
    layout.lines = breakLines(decodeUtf8(text_), style_.width,
                              [&](char32_t character) { return advanceOf(typeface, character) * fontSize; });
    // The maximum needs a non-empty range, so breakLines has to return at least one line, even for
    // an empty text.
    layout.extent = {std::ranges::max(layout.lines, {}, &TextLine::width).width,
                     static_cast<double>(layout.lines.size()) * lineHeight * fontSize};
    return layout;
}

/// A text that needed no wrapping always fits: many boxes are a little lower than their one line.
bool Text::fits(const Layout& layout) const {
    if (layout.lines.size() == 1)
        return true;
    if (style_.height)
        return layout.extent.y <= *style_.height;
    // With no height given, fitting means that no line was wrapped: a text with one line break may
    // have two lines, and a third shows wrapping.
    return std::ssize(layout.lines) == 1 + std::ranges::count(text_, '\n');
}

double Text::advanceOf(Typeface typeface, char32_t character) const {
    const auto advance = stage()->graphics().advance(typeface, character);
    if (!advance)
        stage()->assets().reportMissing(fmt::format("glyph U+{:04X}", static_cast<unsigned>(character)));
    // A missing glyph is reported and takes no width, so the rest of the text is still laid out.
    return advance.value_or(0);
}

double Text::leftOf(double lineWidth) const {
    const Rect box = localBounds();
    if (style_.align == Align::center)
        return box.centre().x - lineWidth / 2;
    return style_.align == Align::left ? box.left : box.right - lineWidth;
}

void Text::drawLetters(Canvas& canvas, const Color& color, double rim, double drop) const {
    const Layout& laid = layout();
    const Screen& screen = stage()->screen();
    const int pixelSize = pixelSizeOf(laid.fontSize, canvas.pixelScale(), screen.pixelScale);
    // At least one pixel, or the rim of small letters would vanish: at 6 pixels its share is 0.45,
    // which rounds to 0.
    const int rimPixels = rim > 0 ? std::max(static_cast<int>(std::lround(rim * pixelSize)), 1) : 0;
    const double pointsPerPixel = laid.fontSize / pixelSize;

    // The pen runs along the baseline. At size 20 the first one lies 18.6 below the top of the
    // box, and that of the rim 0.6 lower.
    Vec2 pen{0, localBounds().top + (baseline + drop) * laid.fontSize};
    for (const TextLine& line : laid.lines) {
        pen.x = leftOf(line.width);
        for (const char32_t character : line.characters) {
            const Glyph glyph = stage()->graphics().glyph(laid.typeface, character, pixelSize, rimPixels);
            if (glyph.texture != TextureId::none)
                canvas.quad(glyph.box, glyph.uv, glyph.texture, color,
                            Transform::of(snapped(pen, canvas.transform(), screen), {pointsPerPixel, pointsPerPixel}));
            // Moves on even when the glyph has no texture. Only the quad is snapped to pixels, not
            // the pen, so rounding errors do not add up along the line.
            pen.x += advanceOf(laid.typeface, character) * laid.fontSize;
        }
        pen.y += lineHeight * laid.fontSize;
    }
}

} // namespace qdl
