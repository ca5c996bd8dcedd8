#include "platform/display/text_layout.hpp"

namespace qdl {
namespace {

using AdvanceOf = std::function<double(char32_t)>;

/// Chinese and Japanese have no spaces; a line may end after almost any of their characters.
bool isIdeographic(char32_t character) {
    return (character >= 0x2e80 && character <= 0x9fff) || (character >= 0xf900 && character <= 0xffef) ||
           character >= 0x20000;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view neverFirst =
        U" 、。，．！？：；）」』】〕》・ー～…ぁぃぅぇぉっゃゅょァィゥェォッャュョ!?,.:;)";
    constexpr std::u32string_view neverLast = U"（「『【〔《(";
    if (before == U' ')
        return after != U' ';
    return (isIdeographic(before) || isIdeographic(after)) && neverFirst.find(after) == std::u32string_view::npos &&
           neverLast.find(before) == std::u32string_view::npos;
}

/// How many characters of `paragraph` go on its first line.
std::size_t lengthOfFirstLine(std::u32string_view paragraph, double width, const AdvanceOf& advanceOf) {
    std::size_t lastBreak = 0;
    double pen = 0;
    for (std::size_t index = 0; index < paragraph.size(); ++index) {
        if (index > 0 && mayBreakBetween(paragraph[index - 1], paragraph[index]))
            lastBreak = index;
        pen += advanceOf(paragraph[index]);
        if (pen > width && index > 0 && paragraph[index] != U' ')
            return lastBreak > 0 ? lastBreak : index;
    }
    return paragraph.size();
}

TextLine measured(std::u32string_view characters, const AdvanceOf& advanceOf) {
    TextLine line{std::u32string(characters)};
    for (const char32_t character : characters)
        line.width += advanceOf(character);
    return line;
}

void addParagraph(std::vector<TextLine>& lines, std::u32string_view paragraph, std::optional<double> width,
                  const AdvanceOf& advanceOf) {
    do {
        std::u32string_view line =
            paragraph.substr(0, width ? lengthOfFirstLine(paragraph, *width, advanceOf) : paragraph.size());
        paragraph.remove_prefix(line.size());
        while (!paragraph.empty() && line.ends_with(U' '))
            line.remove_suffix(1);
        lines.push_back(measured(line, advanceOf));
    } while (!paragraph.empty());
}

} // namespace

std::vector<TextLine> breakLines(const std::u32string& text, std::optional<double> width, const AdvanceOf& advanceOf) {
    std::vector<TextLine> lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        addParagraph(lines, std::u32string_view(text).substr(start, end - start), width, advanceOf);
        start = end + 1;
    }
    return lines;
}

} // namespace qdl
