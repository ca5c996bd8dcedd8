/*
 * Turns the text of a layer into tiles. CSV is read straight into them, while base64 becomes
 * bytes, which are inflated if they were compressed and then joined in fours. Steps throw Error on
 * input that they cannot read, and decodeTiles compares the final number of tiles with the one
 * wanted.
 */
#include "platform/tilemap/tile_decoding.hpp"

#include "platform/base/error.hpp"
#include "platform/base/quote_input.hpp"

#include <fmt/core.h>

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <charconv>

namespace qdl {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::size_t bytesInTile = 4;

bool isSpace(char character) {
    return character == ' ' || character == '\n' || character == '\r' || character == '\t';
}

std::vector<Tile> fromCsv(std::string_view text) {
    std::vector<Tile> tiles;
    for (const char* next = text.begin(); next != text.end();) {
        // Commas and white space merely separate, so "1,,2" gives two tiles; the count in
        // decodeTiles catches the gap.
        if (*next == ',' || isSpace(*next)) {
            ++next;
            continue;
        }
        // Reading stops at the first character that is no digit: "12x" gives 12, and the next
        // round throws at the x. A number too large for the field throws here.
        const auto [end, error] = std::from_chars(next, text.end(), tiles.emplace_back().bits);
        if (error != std::errc())
            throw Error("a layer holds something that is no tile id");
        next = end;
    }
    return tiles;
}

Bytes fromBase64(std::string_view text) {
    constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    Bytes bytes;
    unsigned pending = 0;
    int pendingBits = 0;
    for (const char character : text) {
        if (character == '=' || isSpace(character))
            continue;
        const std::size_t digit = digits.find(character);
        if (digit == std::string_view::npos)
            throw Error("a layer is not valid base64");
        // Bits gather at the low end until eight are there. "AQ==" brings 0 and then 16, which
        // makes 12 bits; shifting right by 4 gives the byte 1, and the 4 bits left over are
        // dropped.
        pending = pending << 6 | static_cast<unsigned>(digit);
        if ((pendingBits += 6) >= 8)
            bytes.push_back(static_cast<unsigned char>(pending >> (pendingBits -= 8)));
    }
    return bytes;
}

/// Reads zlib and gzip alike, and stops as soon as more than `limit` bytes have come out.
Bytes inflated(const Bytes& packed, std::size_t limit) {
    constexpr int eitherHeader = MAX_WBITS + 32;
    z_stream stream{.next_in = packed.data(), .avail_in = static_cast<uInt>(packed.size())};
    Bytes bytes;
    int status = inflateInit2(&stream, eitherHeader);
    // Equality must go round again: the output can be complete while zlib has yet to report the
    // end of the stream. Broken or truncated input changes the status and ends the loop too.
    while (status == Z_OK && bytes.size() <= limit) {
        std::array<unsigned char, 4096> chunk{};
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        bytes.insert(bytes.end(), chunk.data(), stream.next_out);
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END || bytes.size() != limit)
        throw Error("the compressed data of a layer does not match the map's size");
    return bytes;
}

std::vector<Tile> fromBytes(const Bytes& bytes) {
    if (bytes.size() % bytesInTile != 0)
        throw Error("a layer ends in the middle of a tile");
    std::vector<Tile> tiles(bytes.size() / bytesInTile);
    // The lowest byte comes first: 1, 2, 0, 0 gives 1 + 2 * 256 = 513.
    for (std::size_t index = 0; index < bytes.size(); ++index)
        tiles[index / bytesInTile].bits |= std::uint32_t{bytes[index]} << 8 * (index % bytesInTile);
    return tiles;
}

std::vector<Tile> decode(std::string_view text, std::string_view encoding, std::string_view compression,
                         std::size_t count) {
    if (encoding == "csv")
        return fromCsv(text);
    if (encoding != "base64")
        throw Error(fmt::format("the layer encoding {} is not supported", quoteInput(encoding)));
    if (compression.empty())
        return fromBytes(fromBase64(text));
    if (compression != "zlib" && compression != "gzip")
        throw Error(fmt::format("the compression {} is not supported", quoteInput(compression)));
    return fromBytes(inflated(fromBase64(text), count * bytesInTile));
}

} // namespace

std::vector<Tile> decodeTiles(std::string_view text, std::string_view encoding, std::string_view compression,
                              std::size_t count) {
    std::vector<Tile> tiles = decode(text, encoding, compression, count);
    if (tiles.size() != count)
        throw Error(fmt::format("a layer has {} tiles in place of {}", tiles.size(), count));
    return tiles;
}

} // namespace qdl
