/*
 * Accepts a link by its opening characters and its bytes, and builds mail links from
 * percent-encoded fields.
 */
#include "platform/device/links.hpp"

#include "platform/device/device.hpp"
#include "platform/network/percent_encoding.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace qdl {
namespace {

constexpr std::array<std::string_view, 3> safeSchemes{"http://", "https://", "mailto:"};

} // namespace

bool isSafeLink(std::string_view link) {
    return std::ranges::any_of(safeSchemes, [link](std::string_view scheme) { return link.starts_with(scheme); }) &&
           std::ranges::none_of(link, [](unsigned char byte) { return std::iscntrl(byte) != 0; });
}

std::string mailtoLink(const Mail& mail) {
    return fmt::format("mailto:{}?subject={}&body={}", percentEncode(mail.to, "@"), percentEncode(mail.subject),
                       percentEncode(mail.body));
}

} // namespace qdl
