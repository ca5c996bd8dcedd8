#pragma once

#include "platform/network/web_popup.hpp"
#include "platform/time/timeline.hpp"
#include "services/microblog/oauth_client.hpp"

namespace qdl {

struct Context;
struct WebLink;

/// Hears how a post has ended. Any of its members may be empty.
struct MicroblogDelegate {
    Callback twitterSuccess;
    Callback twitterFailed;
    Callback twitterCancel;
};

/// `twitterHelper`: posts to the microblog on the player's behalf, without the device's share popup. The tokens
/// live in memory only, so every run logs in before its first post. One log-in and one post at a time.
class Microblog {
public:
    explicit Microblog(const Context& context);

    std::string user_id;     ///< the player's, once logged in
    std::string screen_name; ///< the same

    /// A post that has to wait for the log-in goes without its image. Without a delegate, alerts tell the result.
    void tweet(std::string message, const std::filesystem::path& image = {},
               std::optional<MicroblogDelegate> delegate = {});

    void apiLogin();
    /// Posts the last message, with `image` if that is a file, an asset, or in the data or the temporary folder.
    void apiTweet(const std::filesystem::path& image = {});
    /// Posts it with an image of the data folder.
    void apiTweetImage(const std::filesystem::path& image);

private:
    MicroblogDelegate defaultDelegate() const;
    void onRequestToken(const std::optional<OAuthClient::Grant>& grant);
    /// Says whether the web popup may load `link`.
    bool listener(const std::string& link);
    void exchangeVerifier(const WebLink& callback);
    void onAccessToken(const std::optional<OAuthClient::Grant>& grant);
    void onPosted(const HttpResponse& response);
    void fail(std::string_view line) const;

    const Context& context_;
    OAuthClient client_;
    WebPopup popup_;
    std::optional<OAuthCredentials> requestToken_; ///< during a log-in
    std::optional<OAuthCredentials> accessToken_;
    bool isPostWaiting_ = false; ///< for the log-in
    std::string postMessage_;
    MicroblogDelegate delegate_;
};

} // namespace qdl
