/*
 * Converts between UTF-8 and UTF-32, and shortens UTF-8 without splitting a character. Decoding
 * takes one character at a time off the front and replaces what is invalid. Both directions share
 * the table of smallest characters: the decoder rejects overlong forms with it, and the encoder
 * picks the length.
 */
#include "platform/base/utf8.hpp"

#include <array>
#include <bit>
#include <optional>

namespace qdl {
namespace {

constexpr char32_t replacement = 0xfffd;
/// The first character that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> firstOfLength{0, 0x80, 0x800, 0x10000};

struct Decoded {
    char32_t character;
    std::size_t length;
};

std::optional<Decoded> decodeFirst(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length of the sequence: 0xe2 is 11100010, so three bytes.
    // ASCII has none.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0)
        return Decoded{lead, 1};
    // A single leading one marks a continuation byte, which cannot start a character. The last
    // test keeps a sequence that the text cuts short from being taken as whole.
    if (length == 1 || length > firstOfLength.size() || length > text.size())
        return std::nullopt;

    // The shift comes before the mask: for three bytes, 0x7f >> 3 is 0x0f, so 0xe2 leaves 2. The
    // bytes 0x82 and 0xac then add six bits each, which makes 0x20ac.
    char32_t character = lead & 0x7f >> length;
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xc0) != 0x80)
            return std::nullopt;
        character = character << 6 | (byte & 0x3f);
    }
    const bool isSurrogate = character >= 0xd800 && character <= 0xdfff;
    // Refuses a character spelt with more bytes than it needs, such as 0xc0 0x80 for 0.
    if (character < firstOfLength[length - 1] || character > 0x10ffff || isSurrogate)
        return std::nullopt;
    return Decoded{character, length};
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        // A failure uses up one byte only, so a valid character right after a bad byte is still
        // decoded.
        const Decoded first = decodeFirst(text).value_or(Decoded{replacement, 1});
        characters += first.character;
        text.remove_prefix(first.length);
    }
    return characters;
}

std::string_view cutUtf8(std::string_view text, std::size_t longest) {
    if (text.size() <= longest)
        return text;
    const auto continuesCharacter = [&](std::size_t at) { return (text[at] & 0xc0) == 0x80; };
    std::size_t end = longest;
    // The byte at `end` is the first one left out. While it continues a character, cutting there
    // would split that character, so the cut moves back to its lead byte.
    while (end > 0 && continuesCharacter(end))
        --end;
    return text.substr(0, end);
}

std::string encodeUtf8(std::u32string_view text) {
    constexpr std::array<unsigned, 4> leadBits{0x00, 0xc0, 0xe0, 0xf0};
    std::string bytes;
    for (const char32_t character : text) {
        int following = 3;
        while (character < firstOfLength[following])
            --following;
        // For 0x20ac, `following` is 2: the lead byte is 0xe0 | 2 = 0xe2, and the loop adds 0x82
        // and 0xac.
        bytes += static_cast<char>(leadBits[following] | character >> 6 * following);
        while (following-- > 0)
            bytes += static_cast<char>(0x80 | (character >> 6 * following & 0x3f));
    }
    return bytes;
}

} // namespace qdl
