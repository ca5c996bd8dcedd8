/*
 * Converts between raw bytes and their percent-encoded form, one byte at a time, so UTF-8 text
 * becomes one escape for each byte of a character.
 */
#include "platform/network/percent_encoding.hpp"

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <optional>

namespace qdl {
namespace {

bool isUnreserved(char character) {
    constexpr std::string_view marks = "-._~";
    // The cast matters: isalnum is undefined for negative values, which bytes above 127 have where
    // char is signed.
    return std::isalnum(static_cast<unsigned char>(character)) != 0 || marks.find(character) != std::string_view::npos;
}

/// The byte that `text` begins with as "%XX".
std::optional<char> escapedByte(std::string_view text) {
    if (text.size() < 3 || text.front() != '%')
        return std::nullopt;
    unsigned char byte = 0;
    const char* end = text.data() + 3;
    // Parsing stops at the first character that is not a hex digit, so "%4G" ends short of `end`
    // and is no escape.
    return std::from_chars(text.data() + 1, end, byte, 16).ptr == end ? std::optional<char>(byte) : std::nullopt;
}

} // namespace

std::string percentEncode(std::string_view text, std::string_view spared) {
    std::string encoded;
    for (const char character : text) {
        if (isUnreserved(character) || spared.find(character) != std::string_view::npos)
            encoded += character;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(character));
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const auto byte = escapedByte(text);
        // Output is not read again, so "%2B" gives a plus sign, not a space, and "%2541" gives
        // "%41".
        plain += byte.value_or(text.front() == '+' ? ' ' : text.front());
        text.remove_prefix(byte ? 3 : 1);
    }
    return plain;
}

} // namespace qdl
