/*
 * Takes links apart by cutting at their marks, and builds links that are kept only if they use
 * https or stay on this machine.
 */
#include "platform/network/web_link.hpp"

#include "platform/base/ascii_case.hpp"

#include <fmt/core.h>

namespace qdl {
namespace {

constexpr std::string_view schemeEnd = "://";

/// Shortens `text` to what stands before `mark`, and returns what stood behind it.
std::string_view cutAt(std::string_view& text, std::string_view mark) {
    const auto at = text.find(mark);
    if (at == std::string_view::npos)
        return {};
    const auto rest = text.substr(at + mark.size());
    text = text.substr(0, at);
    return rest;
}

} // namespace

WebLink::WebLink(std::string_view link) {
    // The fragment goes first because it may itself contain "?"; each cut leaves `link` shorter
    // for the next, until only the scheme is left.
    fragment = decodeForm(cutAt(link, "#"));
    query = decodeForm(cutAt(link, "?"));
    auto place = cutAt(link, schemeEnd);
    if (place.empty())
        return;
    scheme = lowerCase(link);
    path = cutAt(place, "/");
    host = lowerCase(place);
}

bool WebLink::isSamePlace(const WebLink& other) const {
    // Query and fragment do not count, and two texts without a scheme are never the same place.
    return !scheme.empty() && scheme == other.scheme && host == other.host && path == other.path;
}

bool WebLink::isLoopback() const {
    std::string_view name = host;
    const auto port = cutAt(name, ":");
    return (name == "127.0.0.1" || name == "localhost") && port.find('@') == std::string_view::npos;
}

std::string secureLink(std::string_view host, std::string_view path) {
    if (host.ends_with('/'))
        host.remove_suffix(1);
    const bool hasScheme = host.find(schemeEnd) != std::string_view::npos;
    const std::string link = fmt::format("{}{}/{}", hasScheme ? "" : "https://", host, path);
    const WebLink parts(link);
    const bool isSecure = parts.scheme == "https" || (parts.scheme == "http" && parts.isLoopback());
    return isSecure && !parts.host.empty() ? link : "";
}

} // namespace qdl
