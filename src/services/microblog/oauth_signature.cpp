/*
 * Turns a request's method, link and parameters into an OAuth signature. sign joins the two
 * secrets into a key, hashes the text from signatureBase with it, and returns the sorted
 * parameters with the signature last; authorizationOf can then write that form as a header.
 */
#include "services/microblog/oauth_signature.hpp"

#include "platform/base/ascii_case.hpp"
#include "platform/network/percent_encoding.hpp"
#include "platform/network/web_link.hpp"
#include "services/microblog/digests.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace qdl {
namespace {

// Sorts by encoded text, which can differ from the raw order: "a:" comes after "a1", but as "a%3A"
// it comes before.
Form inSigningOrder(Form parameters) {
    std::ranges::sort(parameters, {}, [](const auto& parameter) {
        return std::pair(percentEncode(parameter.first), percentEncode(parameter.second));
    });
    return parameters;
}

/// The scheme and host in lower case, without the port that the scheme implies, and without query or fragment.
std::string baseUri(const WebLink& link) {
    std::string_view host = link.host;
    // Any other port stays: "https" with ":8443" is signed with it.
    const std::string_view impliedPort = link.scheme == "https" ? ":443" : ":80";
    if (host.ends_with(impliedPort))
        host.remove_suffix(impliedPort.size());
    return fmt::format("{}://{}/{}", link.scheme, host, link.path);
}

} // namespace

std::string makeNonce(std::string_view nonceKey, std::int64_t unixTime) {
    // The 20-byte digest becomes 40 hex digits, and base64 turns these into 56 characters.
    return base64(hexDigits(hmacSha1(nonceKey, fmt::format("{}random{}", secureFraction(), unixTime))));
}

std::string signatureBase(std::string_view method, std::string_view link, Form parameters) {
    const WebLink parts(link);
    parameters.insert(parameters.end(), parts.query.begin(), parts.query.end());
    // The form is encoded a second time as a whole, so its "=" and "&" become "%3D" and "%26" and
    // cannot be taken for the separators here.
    return fmt::format("{}&{}&{}", upperCase(method), percentEncode(baseUri(parts)),
                       percentEncode(encodeForm(inSigningOrder(std::move(parameters)))));
}

Form sign(std::string_view method, std::string_view link, Form parameters, std::string_view consumerSecret,
          std::string_view tokenSecret) {
    // The "&" stays even when there is no token secret yet.
    const std::string key = percentEncode(consumerSecret) + "&" + percentEncode(tokenSecret);
    const std::string signature = base64(hmacSha1(key, signatureBase(method, link, parameters)));
    Form form = inSigningOrder(std::move(parameters));
    form.emplace_back("oauth_signature", signature);
    return form;
}

std::string authorizationOf(const Form& signedParameters) {
    std::vector<std::string> fields;
    for (const auto& [key, value] : signedParameters)
        fields.push_back(fmt::format("{}=\"{}\"", percentEncode(key), percentEncode(value)));
    return fmt::format("OAuth {}", fmt::join(fields, ","));
}

} // namespace qdl
