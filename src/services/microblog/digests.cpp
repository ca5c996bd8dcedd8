/*
 * Wraps the libcrypto calls behind strings: a keyed digest, two text encodings and a random
 * fraction. The first three work on raw bytes, so a digest can go straight into either encoding.
 */
#include "services/microblog/digests.hpp"

#include "platform/base/error.hpp"
#include "services/microblog/libcrypto.hpp"

#include <fmt/core.h>
#include <openssl/sha.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace qdl {
namespace {

const unsigned char* bytesOf(std::string_view text) {
    // The data pointer of an empty view may be null, so libcrypto gets a valid pointer instead.
    return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
}

unsigned char* roomIn(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

} // namespace

const Libcrypto& Libcrypto::get() {
    static const Libcrypto library;
    return library;
}

std::string hmacSha1(std::string_view key, std::string_view text) {
    std::string digest(SHA_DIGEST_LENGTH, '\0');
    const Libcrypto& crypto = Libcrypto::get();
    crypto.hmac(crypto.sha1(), bytesOf(key), static_cast<int>(key.size()), bytesOf(text), text.size(), roomIn(digest),
                nullptr);
    return digest;
}

std::string base64(std::string_view bytes) {
    // `EVP_ENCODE_LENGTH` leaves more room than needed, including the closing null that the
    // encoder writes. The returned length then trims the text: 20 bytes give 28 characters.
    std::string text(EVP_ENCODE_LENGTH(bytes.size()), '\0');
    text.resize(Libcrypto::get().encodeBlock(roomIn(text), bytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string hexDigits(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes)
        text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return text;
}

double secureFraction() {
    constexpr int digits = std::numeric_limits<double>::digits;
    std::uint64_t bits = 0;
    if (Libcrypto::get().randomBytes(reinterpret_cast<unsigned char*>(&bits), sizeof bits) != 1)
        throw Error("the system has no secure source of random numbers");
    // Keeps the top 53 of the 64 bits, as many as a double holds exactly, and divides by 2^53. The
    // largest result is (2^53 - 1) / 2^53, so rounding can't reach 1.
    return std::ldexp(static_cast<double>(bits >> (std::numeric_limits<std::uint64_t>::digits - digits)), -digits);
}

} // namespace qdl
