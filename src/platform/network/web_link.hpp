#pragma once

#include "platform/network/form.hpp"

namespace qdl {

/// A link, taken apart.
struct WebLink {
    explicit WebLink(std::string_view link);

    std::string scheme; ///< In lower case; empty if the text is no link.
    std::string host;   ///< In lower case, with all else that stands between the scheme and the path.
    std::string path;
    Form query;
    Form fragment;

    /// Whether both have one scheme, host and path.
    bool isSamePlace(const WebLink& other) const;
    /// Whether it stays on this machine.
    bool isLoopback() const;
};

/// The link to `path` on `host`, which is reached over TLS unless it names a scheme. Empty where that would send
/// secrets in the clear, beyond this machine, and for a host that is not set.
std::string secureLink(std::string_view host, std::string_view path);

} // namespace qdl
