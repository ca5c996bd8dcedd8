#pragma once

#include "platform/display/graphics.hpp"
#include "platform/display/node.hpp"
#include "platform/display/text_layout.hpp"

namespace qdl {

enum class Align { left, center, right };

struct TextStyle {
    Font font = Font::system;
    double size = 20; ///< Points. A line is 1.2 times as high.
    Color color;
    Align align = Align::center;
    std::optional<double> width;  ///< Of the box, at which lines wrap. Without it the box fits the text.
    std::optional<double> height; ///< Of the box. The text stands at its top, and is not cut off below.
    std::optional<Color> emboss;  ///< The colour of a rim that sets the letters off from any ground.
    bool shrinksToFit = false;    ///< Lowers the size until the text fits the box; on one line if it has no height.
    std::optional<Script> script; ///< In place of the stage's.
};

/// A box of text, centred on its position.
class Text : public Node {
public:
    Text() = default;
    Text(std::string text, TextStyle style);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    /// The width at which it wraps or, if it shrinks to fit, shrinks.
    void setWidth(std::optional<double> width);
    /// A whole number is shown without ".0".
    void setNumber(double number);

    /// The box around the letters themselves, in the text's own coordinates.
    Rect inkBounds() const;
    Rect localBounds() const override;
    void draw(Canvas& canvas) const override;

private:
    struct Layout {
        Typeface typeface;
        double fontSize = 0;
        std::vector<TextLine> lines;
        Vec2 extent;
    };

    const Layout& layout() const;
    Layout layOut(Typeface typeface, double fontSize) const;
    bool fits(const Layout& layout) const;
    double advanceOf(Typeface typeface, char32_t character) const;
    double leftOf(double lineWidth) const;
    void drawLetters(Canvas& canvas, const Color& color, double rim, double drop) const;

    std::string text_;
    TextStyle style_;
    mutable std::optional<Layout> layout_;
};

} // namespace qdl
