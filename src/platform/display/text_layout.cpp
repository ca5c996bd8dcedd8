#include "platform/display/text_layout.hpp"

#include <algorithm>
#include <tuple>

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

double widthOf(std::u32string_view characters, const AdvanceOf& advanceOf) {
    double width = 0;
    for (const char32_t character : characters)
        width += advanceOf(character);
    return width;
}

std::u32string_view withoutTrailingBlanks(std::u32string_view line) {
    while (line.ends_with(U' '))
        line.remove_suffix(1);
    return line;
}

/// Where a paragraph that takes two lines is broken so that the wider of them is as narrow as can be: two even
/// lines read better than a full one over a scrap, and a short dialog text keeps its phrases whole more often.
std::size_t balancedBreak(std::u32string_view paragraph, double width, std::size_t greedy, const AdvanceOf& advanceOf) {
    std::size_t best = greedy;
    double narrowest = std::max(widthOf(withoutTrailingBlanks(paragraph.substr(0, greedy)), advanceOf),
                                widthOf(paragraph.substr(greedy), advanceOf));
    for (std::size_t index = 1; index < greedy; ++index) {
        if (!mayBreakBetween(paragraph[index - 1], paragraph[index]))
            continue;
        const double wider = std::max(widthOf(withoutTrailingBlanks(paragraph.substr(0, index)), advanceOf),
                                      widthOf(paragraph.substr(index), advanceOf));
        if (wider <= width && wider < narrowest)
            std::tie(best, narrowest) = std::pair(index, wider);
    }
    return best;
}

/// The next line's length; balanced where what is left takes two lines and the break falls between words.
std::size_t lengthOfNextLine(std::u32string_view paragraph, double width, const AdvanceOf& advanceOf) {
    const std::size_t greedy = lengthOfFirstLine(paragraph, width, advanceOf);
    const std::u32string_view rest = paragraph.substr(greedy);
    const bool takesTwoLines = !rest.empty() && lengthOfFirstLine(rest, width, advanceOf) == rest.size();
    if (!takesTwoLines || !mayBreakBetween(paragraph[greedy - 1], paragraph[greedy]))
        return greedy;
    return balancedBreak(paragraph, width, greedy, advanceOf);
}

TextLine measured(std::u32string_view characters, const AdvanceOf& advanceOf) {
    return {std::u32string(characters), widthOf(characters, advanceOf)};
}

void addParagraph(std::vector<TextLine>& lines, std::u32string_view paragraph, std::optional<double> width,
                  const AdvanceOf& advanceOf) {
    do {
        std::u32string_view line =
            paragraph.substr(0, width ? lengthOfNextLine(paragraph, *width, advanceOf) : paragraph.size());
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
