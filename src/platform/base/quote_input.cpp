/*
 * Quotes at most 60 bytes of a text, with a question mark for each control character and dots when
 * something was cut.
 */
#include "platform/base/quote_input.hpp"

#include "platform/base/utf8.hpp"

namespace qdl {
namespace {

constexpr std::size_t longestQuote = 60; // bytes

} // namespace

std::string quoteInput(std::string_view text) {
    const std::string_view shown = cutUtf8(text, longestQuote);
    std::string quote = "\"";
    // The cast keeps the bytes of longer UTF-8 characters, 0x80 and up, from comparing as negative
    // and turning into question marks.
    for (const char character : shown)
        quote += static_cast<unsigned char>(character) < ' ' || character == '\x7f' ? '?' : character;
    return quote + (shown.size() < text.size() ? "...\"" : "\"");
}

} // namespace qdl
