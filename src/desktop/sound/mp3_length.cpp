/*
 * Works out how long an MP3 file plays from two small blocks: one at the start of the file, to
 * learn the size of an ID3v2 tag, and one just behind that tag, which has to be the first frame.
 * If the encoder's summary follows the frame header, the length is its sample count over the
 * sample rate. Otherwise it is the remaining file size over the bit rate, which assumes a constant
 * rate.
 */
#include "desktop/sound/mp3_length.hpp"

#include "platform/base/error.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>

namespace qdl {
namespace {

/// Enough bytes for a frame's header and for the encoder's summary that may follow it.
using Block = std::array<char, 192>;

/// Reads big-endian bit fields, front to back.
class BitReader {
public:
    BitReader(const Block& block, std::size_t firstByte) : block_(block), bit_(firstByte * 8) {}

    // Most significant bit first; at most 32 bits fit the result. Reading past the block makes
    // `at` throw.
    unsigned take(int count) {
        unsigned value = 0;
        for (; count > 0; --count, ++bit_)
            value = value << 1 | (static_cast<unsigned char>(block_.at(bit_ / 8)) >> (7 - bit_ % 8) & 1);
        return value;
    }
    void skip(std::size_t count) { bit_ += count; }
    void skipBytes(std::size_t count) { skip(count * 8); }

    // Needs a byte boundary. A missing word moves nothing, so another can be tried at the same
    // place.
    bool takeWord(std::string_view word) {
        const bool isThere = std::string_view(block_.data(), block_.size()).substr(bit_ / 8).starts_with(word);
        skipBytes(isThere ? word.size() : 0);
        return isThere;
    }

private:
    const Block& block_;
    std::size_t bit_;
};

struct FrameHeader {
    double kilobitsPerSecond;
    double samplesPerSecond;
    int samplesPerFrame;
    std::size_t size; ///< Bytes, with the side information.
};

Block blockAt(std::ifstream& stream, std::size_t offset) {
    // Zeros stand for what a short or unreadable file lacks, and `headerOf` finds no sync in them.
    // `clear` is needed because a short read leaves the stream failed, and then it would not seek.
    Block block{};
    stream.clear();
    stream.seekg(static_cast<std::streamoff>(offset)).read(block.data(), block.size());
    return block;
}

/// The bytes that an ID3v2 tag takes at the start of the file.
std::size_t tagSize(const Block& start) {
    constexpr std::size_t tagHeaderSize = 10;
    BitReader bits(start, 0);
    if (!bits.takeWord("ID3"))
        return 0;
    bits.skipBytes(3); // Version and flags.
    // Seven bits count in each byte: 0, 0, 2, 1 give 2 * 128 + 1 = 257, and 267 with the tag's
    // header.
    std::size_t size = 0;
    for (int byte = 0; byte < 4; ++byte)
        size = size << 7 | bits.take(8);
    return tagHeaderSize + size;
}

std::optional<FrameHeader> headerOf(const Block& frame) {
    constexpr std::array<int, 16> mpeg1Rates{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    constexpr std::array<int, 16> mpeg2Rates{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    constexpr std::array<double, 4> mpeg1Frequencies{44100, 48000, 32000, 0};
    // Indexed by the two version bits. A zero, here or in the tables above, marks a value that is
    // refused. Version 2 with frequency index 0 gives 44100 * 0.5 = 22050.
    constexpr std::array<double, 4> frequencyShareOfVersion{0.25, 0, 0.5, 1};

    BitReader bits(frame, 0);
    const bool isInSync = bits.take(11) == 0x7ff;
    const unsigned version = bits.take(2);
    const bool isMpeg1 = version == 3;
    const bool isLayer3 = bits.take(2) == 1;
    bits.skip(1);
    const double rate = (isMpeg1 ? mpeg1Rates : mpeg2Rates)[bits.take(4)];
    const double frequency = mpeg1Frequencies[bits.take(2)] * frequencyShareOfVersion[version];
    bits.skip(2);
    const bool isMono = bits.take(2) == 3;

    if (!isInSync || !isLayer3 || rate == 0 || frequency == 0)
        return std::nullopt;
    if (isMpeg1)
        return FrameHeader{rate, frequency, 1152, isMono ? 21U : 36U};
    return FrameHeader{rate, frequency, 576, isMono ? 13U : 21U};
}

/// The exact number of samples, where the encoder has left a summary in the first frame.
std::optional<double> summedSamples(const Block& frame, const FrameHeader& header) {
    constexpr unsigned hasAllFields = 0xf;
    constexpr std::size_t otherFieldsSize = 108;
    constexpr std::size_t encoderSettingsSize = 17;

    // The furthest read ends at byte 36 + 12 + 108 + 4 + 17 + 3 = 180, within the block's 192.
    BitReader bits(frame, header.size);
    if (!(bits.takeWord("Xing") || bits.takeWord("Info")) || bits.take(32) != hasAllFields)
        return std::nullopt;
    const double samples = static_cast<double>(bits.take(32)) * header.samplesPerFrame;
    bits.skipBytes(otherFieldsSize);
    if (!bits.takeWord("LAME"))
        return samples;
    bits.skipBytes(encoderSettingsSize);
    const unsigned leadIn = bits.take(12);
    const unsigned padding = bits.take(12);
    // 100 frames of 1152 samples with a lead-in of 576 and a padding of 1000 leave 113624.
    return std::max(0.0, samples - leadIn - padding);
}

} // namespace

Millis mp3Length(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::size_t start = tagSize(blockAt(stream, 0));
    const Block frame = blockAt(stream, start);
    const auto header = headerOf(frame);
    if (!header)
        throw Error(fmt::format("cannot play the sound {}: it is not an MP3 file", file.string()));

    if (const auto samples = summedSamples(frame, *header))
        return std::chrono::duration<double>(*samples / header->samplesPerSecond);
    // Bits over kilobits per second are milliseconds: 16000 bytes at 128 give 128000 / 128 = 1000.
    return Millis(static_cast<double>(std::filesystem::file_size(file) - start) * 8 / header->kilobitsPerSecond);
}

} // namespace qdl
