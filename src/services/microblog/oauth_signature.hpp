#pragma once

// OAuth 1.0a signatures with HMAC-SHA1, as RFC 5849 describes them.

#include "platform/network/form.hpp"

#include <cstdint>

namespace qdl {

/// A consumer's or a token's.
struct OAuthCredentials {
    std::string key;
    std::string secret; ///< Enters signatures, and is never sent.
};

/// 56 characters that cannot be foreseen.
std::string makeNonce(std::string_view nonceKey, std::int64_t unixTime);

/// The parameters of `link`'s query are signed along with `parameters`, which the request carries elsewhere.
std::string signatureBase(std::string_view method, std::string_view link, Form parameters);

/// `parameters` in the order in which they are signed, and then "oauth_signature". Those of `link`'s query are
/// signed but left out.
Form sign(std::string_view method, std::string_view link, Form parameters, std::string_view consumerSecret,
          std::string_view tokenSecret);

/// The value of the header "Authorization".
std::string authorizationOf(const Form& signedParameters);

} // namespace qdl
