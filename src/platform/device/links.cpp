#include "platform/device/links.hpp"

#include "platform/device/device.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace qdl {
namespace {

constexpr std::array<std::string_view, 3> safeSchemes{"http://", "https://", "mailto:"};

std::string encodedExcept(std::string_view marks, std::string_view text) {
    std::string encoded;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (std::isalnum(byte) || marks.find(character) != std::string_view::npos)
            encoded += character;
        else
            encoded += fmt::format("%{:02X}", byte);
    }
    return encoded;
}

} // namespace

bool isSafeLink(std::string_view link) {
    return std::ranges::any_of(safeSchemes, [link](std::string_view scheme) { return link.starts_with(scheme); }) &&
           std::ranges::none_of(link, [](unsigned char byte) { return std::iscntrl(byte) != 0; });
}

std::string percentEncode(std::string_view text) {
    return encodedExcept("-._~", text);
}

std::string mailtoLink(const Mail& mail) {
    return fmt::format("mailto:{}?subject={}&body={}", encodedExcept("-._~@", mail.to), percentEncode(mail.subject),
                       percentEncode(mail.body));
}

} // namespace qdl
