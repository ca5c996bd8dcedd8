/*
 * Signs requests for one consumer and passes them to the platform's HTTP service. The two token
 * calls go through makeRequest, which signs their parameters and puts them in the body or the
 * query, and one shared reader turns the answer into a grant or nothing. A post with media goes
 * another way: its signature travels in a header, its parameters and file in a multipart body.
 * Requests and the delayed failure are registered with this client as their owner.
 */
#include "services/microblog/oauth_client.hpp"

#include "platform/platform.hpp"
#include "platform/storage/read_file.hpp"

#include <algorithm>

namespace qdl {
namespace {

// The body is decoded whatever the status, but a grant needs a successful status and both token
// fields filled: "oauth_token=a&oauth_token_secret=" gives nothing even with status 200.
Http::OnResponse readingGrant(OAuthClient::OnGrant onGrant) {
    return [onGrant = std::move(onGrant)](const HttpResponse& response) {
        const Form answer = decodeForm(response.body);
        const OAuthCredentials token{valueIn(answer, "oauth_token"), valueIn(answer, "oauth_token_secret")};
        const bool isGranted = response.isSuccess() && !token.key.empty() && !token.secret.empty();
        onGrant(isGranted ? std::optional(OAuthClient::Grant{token, answer}) : std::nullopt);
    };
}

} // namespace

OAuthClient::OAuthClient(Platform& platform, OAuthCredentials consumer, std::string nonceKey)
    : platform_(platform), consumer_(std::move(consumer)), nonceKey_(std::move(nonceKey)) {}

void OAuthClient::getRequestToken(const std::string& link, const std::string& callback, OnGrant onGrant) const {
    makeRequest(link, "POST", {{"oauth_callback", callback}}, {}, readingGrant(std::move(onGrant)));
}

void OAuthClient::getAccessToken(const std::string& link, const OAuthCredentials& requestToken,
                                 const std::string& verifier, OnGrant onGrant) const {
    // The request token's secret becomes part of the signing key, so this must be the token for
    // which the verifier was issued.
    makeRequest(link, "POST", {{"oauth_verifier", verifier}}, requestToken, readingGrant(std::move(onGrant)));
}

// Give the method in capitals, as the test for "POST" is exact.
void OAuthClient::makeRequest(const std::string& link, const std::string& method, const Form& parameters,
                              const OAuthCredentials& token, Http::OnResponse onResponse) const {
    // Query parameters already in the link are signed but not returned, so a GET of "/a?x=1"
    // becomes "/a?x=1&oauth_..." and sends x once.
    const std::string text = encodeForm(signedForm(link, method, parameters, token));
    if (method == "POST")
        rawPostRequest(link, text, std::move(onResponse));
    else
        rawGetRequest(link + (link.find('?') == std::string::npos ? "?" : "&") + text, std::move(onResponse));
}

void OAuthClient::makeRequestWithMedia(const std::string& link, const Form& parameters,
                                       const std::filesystem::path& media, const OAuthCredentials& token,
                                       Http::OnResponse onResponse) const {
    // The parameters stay out of the signature because OAuth covers form-encoded bodies, not
    // multipart ones. Signing them would give a signature that the service cannot reproduce.
    const std::string authorization = authorizationOf(signedForm(link, "POST", {}, token));
    rawPostRequestMultipart(link, authorization, parameters, media, std::move(onResponse));
}

void OAuthClient::rawGetRequest(const std::string& link, Http::OnResponse onResponse) const {
    platform_.http.request(*this, {.link = link}, std::move(onResponse));
}

void OAuthClient::rawPostRequest(const std::string& link, const std::string& body, Http::OnResponse onResponse) const {
    platform_.http.request(*this, formPost(link, body), std::move(onResponse));
}

void OAuthClient::rawPostRequestMultipart(const std::string& link, const std::string& authorization,
                                          const Form& parameters, const std::filesystem::path& media,
                                          Http::OnResponse onResponse) const {
    // The body is not printed: a service that refuses a request may quote it.
    const auto report = [this, onResponse = std::move(onResponse)](const HttpResponse& response) {
        if (!response.isSuccess())
            platform_.console.print("Network error! {} {}", response.status, response.failure);
        onResponse(response);
    };
    // An absolute path replaces the data folder in this join, so it is read as it stands.
    const auto content = readFile(platform_.device.dataFolder() / media);
    if (!content) {
        // Reporting through a timer keeps the callback from running before this call has returned,
        // just as with a real request.
        platform_.plain.after(*this, 0ms, [report] { report({.failure = "The image cannot be read"}); });
        return;
    }
    // Only the file name is sent: "pics/a.png" goes out as "./a.png".
    const FormFile file{"media_data[]", "./" + media.filename().string(), "application/octet-stream", *content};
    HttpRequest request = multipartPost(link, file, parameters);
    request.headers["Authorization"] = authorization;
    platform_.http.request(*this, std::move(request), report);
}

Form OAuthClient::signedForm(const std::string& link, const std::string& method, const Form& parameters,
                             const OAuthCredentials& token) const {
    const std::int64_t now = platform_.device.unixTime();
    Form form{{"oauth_consumer_key", consumer_.key},
              {"oauth_nonce", makeNonce(nonceKey_, now)},
              {"oauth_signature_method", "HMAC-SHA1"},
              {"oauth_timestamp", std::to_string(now + 1)},
              {"oauth_version", "1.0"}};
    if (!token.key.empty())
        form.emplace_back("oauth_token", token.key);
    // The protocol's own fields are removed before the given ones are added, since a name present
    // twice would be signed and sent twice.
    std::erase_if(form, [&](const auto& own) {
        return std::ranges::any_of(parameters, [&](const auto& given) { return given.first == own.first; });
    });
    form.insert(form.end(), parameters.begin(), parameters.end());
    return sign(method, link, std::move(form), consumer_.secret, token.secret);
}

} // namespace qdl
