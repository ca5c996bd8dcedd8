#pragma once

#include "platform/network/http.hpp"
#include "services/microblog/oauth_signature.hpp"

namespace qdl {

class Platform;

/// `twitteroAuth`: signs one consumer's requests and sends them. Each callback is called once, in a later frame,
/// unless the client has gone by then.
class OAuthClient : Owner {
public:
    struct Grant {
        OAuthCredentials token;
        Form answer; ///< all that the service said
    };
    /// Gets nothing after an error, or an answer without a token.
    using OnGrant = std::function<void(const std::optional<Grant>& grant)>;

    OAuthClient(Platform& platform, OAuthCredentials consumer, std::string nonceKey);

    bool hasConsumer() const { return !consumer_.key.empty() && !consumer_.secret.empty(); }

    void getRequestToken(const std::string& link, const std::string& callback, OnGrant onGrant) const;
    void getAccessToken(const std::string& link, const OAuthCredentials& requestToken, const std::string& verifier,
                        OnGrant onGrant) const;

    /// A POST carries the signed parameters as its body, any other method as the query of a GET.
    void makeRequest(const std::string& link, const std::string& method, const Form& parameters,
                     const OAuthCredentials& token, Http::OnResponse onResponse) const;
    /// A POST whose `parameters` are not signed. A relative `media` lies in the data folder.
    void makeRequestWithMedia(const std::string& link, const Form& parameters, const std::filesystem::path& media,
                              const OAuthCredentials& token, Http::OnResponse onResponse) const;

    void rawGetRequest(const std::string& link, Http::OnResponse onResponse) const;
    void rawPostRequest(const std::string& link, const std::string& body, Http::OnResponse onResponse) const;
    void rawPostRequestMultipart(const std::string& link, const std::string& authorization, const Form& parameters,
                                 const std::filesystem::path& media, Http::OnResponse onResponse) const;

private:
    /// One of `parameters` replaces the protocol's own of that name.
    Form signedForm(const std::string& link, const std::string& method, const Form& parameters,
                    const OAuthCredentials& token) const;

    Platform& platform_;
    OAuthCredentials consumer_;
    std::string nonceKey_;
};

} // namespace qdl
