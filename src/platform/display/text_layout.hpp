#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qdl {

struct TextLine {
    std::u32string characters;
    double width = 0;
};

/// Breaks `text` at its line ends and wherever it would get wider than `width`: between words, between Chinese or
/// Japanese characters, and inside a word only when that fills a line by itself. The last two lines of a paragraph
/// are made about as wide as each other.
std::vector<TextLine> breakLines(const std::u32string& text, std::optional<double> width,
                                 const std::function<double(char32_t)>& advanceOf);

} // namespace qdl
