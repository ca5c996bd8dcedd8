/*
 * Turns numbers into display text and replaces whole words in a text. An amount is rounded as a
 * magnitude, then gets its separators, its prefix and last its sign.
 */
#include "framework/util/text_format.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace qdl {
namespace {

/// ASCII only: Chinese and Japanese texts put no blank around a word.
bool isLetterAt(std::string_view text, std::size_t index) {
    const char character = index < text.size() ? text[index] : ' ';
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

std::string withSeparators(std::string number) {
    constexpr std::size_t groupSize = 3;
    const std::size_t firstDigit = number.starts_with('-') ? 1 : 0;
    // `end` starts at the decimal point, or at the end without one, and moves left: "1234567"
    // becomes "1234,567" at 4, then "1,234,567" at 1. Counting from `firstDigit` keeps "-123" from
    // becoming "-,123".
    for (auto end = std::min(number.find('.'), number.size()); end > firstDigit + groupSize;) {
        end -= groupSize;
        number.insert(end, 1, ',');
    }
    return number;
}

} // namespace

std::string replaceText(std::string_view text, std::string_view word, std::string_view value) {
    std::string result;
    for (std::size_t at = 0; at < text.size();) {
        // An empty word must not match, as the loop would then advance by 0 and never end.
        const bool isWord = !word.empty() && text.substr(at).starts_with(word) &&
                            (at == 0 || !isLetterAt(text, at - 1)) && !isLetterAt(text, at + word.size());
        result += isWord ? value : text.substr(at, 1);
        // Steps past the word in the source, so an inserted value is not searched again.
        at += isWord ? word.size() : 1;
    }
    return result;
}

std::string comma_value(std::int64_t number) {
    return withSeparators(std::to_string(number));
}

std::string format_num(double amount, const NumberStyle& style) {
    // Rounding the magnitude takes -2.5 at 0 decimals to "-3", where `roundidp` alone gives -2.
    const auto digits = fmt::format("{:.{}f}", roundidp(std::abs(amount), style.decimals), style.decimals);
    auto text = std::string(style.prefix) + withSeparators(digits);
    if (amount >= 0)
        return text;
    // The sign goes outside the prefix: with "$", -1234.5 reads "-$1,234.50" or "($1,234.50)".
    return style.negative == "()" ? fmt::format("({})", text) : fmt::format("{}{}", style.negative, text);
}

double roundidp(double number, int places) {
    const double scale = std::pow(10.0, places);
    return std::floor((number * scale) + 0.5) / scale;
}

} // namespace qdl
