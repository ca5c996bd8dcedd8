/*
 * Posts a message to the microblog, after an OAuth log-in if there is no access token yet. The
 * log-in runs in callbacks: `apiLogin` asks for a request token, `onRequestToken` shows the log-in
 * page, `listener` catches the callback link, `exchangeVerifier` trades it for an access token,
 * and `onAccessToken` sends the waiting post. The token stays in the object, so later posts skip
 * all that. There is one message and one delegate at a time, and a new `tweet` replaces both.
 */
#include "services/microblog/microblog.hpp"

#include "framework/context.hpp"
#include "platform/network/web_link.hpp"

#include <fstream>

namespace qdl {
namespace {

namespace fs = std::filesystem;

constexpr Millis popupClosing = 150ms;

// The error code keeps a bad path from throwing. Opening the file as well rules out one that
// exists but can't be read.
bool fileExists(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored) && std::ifstream(path).is_open();
}

std::optional<fs::path> findImage(Platform& platform, const fs::path& image) {
    if (image.empty())
        return std::nullopt;
    const fs::path asset = platform.assets.exists(image) ? *platform.assets.find(image) : fs::path();
    const Device& device = platform.device;
    // The first readable file wins: the path as given, then the asset, the data folder and the
    // temporary folder. An image that is no asset leaves an empty path here, which fails the check
    // and is passed over.
    for (const fs::path& path : {image, asset, device.dataFolder() / image, device.temporaryFolder() / image})
        if (fileExists(path))
            return fs::absolute(path);
    return std::nullopt;
}

/// Takes a copy, since the delegate may start another post and so replace itself.
void tell(Callback callback) {
    if (callback)
        callback();
}

} // namespace

Microblog::Microblog(const Context& context)
    : context_(context),
      client_(context.platform, {context.GM.ttkey, context.GM.ttsct}, context.settings.microblog.nonceKey),
      popup_(context.platform) {}

void Microblog::tweet(std::string message, const fs::path& image, std::optional<MicroblogDelegate> delegate) {
    postMessage_ = std::move(message);
    // The default applies only when no delegate is given at all. Callbacks left empty in a given
    // one stay empty, and `tell` skips them.
    delegate_ = std::move(delegate).value_or(defaultDelegate());
    // Set before the log-in starts, as `onAccessToken` reads it to know whether a post is due.
    isPostWaiting_ = !accessToken_;
    if (isPostWaiting_)
        apiLogin();
    else
        apiTweet(image);
}

MicroblogDelegate Microblog::defaultDelegate() const {
    Platform& platform = context_.platform;
    // The inner callback keeps only the two pointers, so titles and messages must be string
    // literals or live as long.
    const auto alert = [&platform](const char* title, const char* message) {
        return [&platform, title, message] { platform.device.showAlert({title, message}); };
    };
    return {.twitterSuccess = alert("Tweet on Twitter", "successful!"),
            .twitterFailed = alert("Error", "Tweet failed. Please try again later!"),
            .twitterCancel = [&platform] { platform.console.line("Tweet Cancelled"); }};
}

void Microblog::apiLogin() {
    // Checked before the activity indicator goes on, so this way out has nothing to switch off.
    if (!client_.hasConsumer()) {
        fail("Microblog: the consumer key or secret is not set");
        return;
    }
    context_.platform.device.setActivityIndicator(true);
    client_.getRequestToken(secureLink(context_.settings.microblog.webHost, "oauth/request_token"), context_.GM.ttcburl,
                            [this](const auto& grant) { onRequestToken(grant); });
}

void Microblog::onRequestToken(const std::optional<OAuthClient::Grant>& grant) {
    // Comes before the check, so that the indicator goes off whether or not a token was granted.
    context_.platform.device.setActivityIndicator(false);
    if (!grant) {
        fail("Microblog: no request token was granted");
        return;
    }
    // Kept until the callback link arrives, where `exchangeVerifier` compares it with the token in
    // the link.
    requestToken_ = grant->token;
    const std::string page = "oauth/authorize?" + encodeForm({{"oauth_token", grant->token.key}});
    popup_.show(secureLink(context_.settings.microblog.apiHost, page),
                {.mayLoad = [this](const std::string& link) { return listener(link); },
                 .onDeadEnd = [this] { fail("Microblog: the log-in page led nowhere"); }});
}

// Asked about links the log-in page wants to load. True lets the page load; the callback link gets
// false, because it only carries the answer and is handled here.
bool Microblog::listener(const std::string& link) {
    const WebLink parts(link);
    if (!parts.isSamePlace(WebLink(context_.GM.ttcburl)))
        return true;
    popup_.closeAfter(popupClosing);
    // A callback link without a token value counts as the player's cancelling.
    if (valueIn(parts.query, "oauth_token").empty())
        tell(delegate_.twitterCancel);
    else
        exchangeVerifier(parts);
    return false;
}

void Microblog::exchangeVerifier(const WebLink& callback) {
    // Taken out as it is read, so a request token serves for one exchange; a second callback link
    // finds none and is treated as refused.
    const auto token = std::exchange(requestToken_, std::nullopt);
    const std::string verifier = valueIn(callback.query, "oauth_verifier");
    // The link must name the token this log-in asked for and bring a verifier. Otherwise no
    // request is sent, and the result is the same as for a grant that was denied.
    if (!token || token->key != valueIn(callback.query, "oauth_token") || verifier.empty())
        onAccessToken(std::nullopt);
    else
        client_.getAccessToken(secureLink(context_.settings.microblog.apiHost, "oauth/access_token"), *token, verifier,
                               [this](const auto& grant) { onAccessToken(grant); });
}

void Microblog::onAccessToken(const std::optional<OAuthClient::Grant>& grant) {
    if (!grant) {
        context_.platform.console.line("Twitter getAccessToken Error");
        return;
    }
    accessToken_ = grant->token;
    user_id = valueIn(grant->answer, "user_id");
    screen_name = valueIn(grant->answer, "screen_name");
    // Cleared as it is read, so that a waiting post is sent once.
    if (std::exchange(isPostWaiting_, false))
        apiTweet();
}

// Without an image, or with one that `findImage` can't find, the message goes out as text alone.
// Both callers reach this with an access token set.
void Microblog::apiTweet(const fs::path& image) {
    if (const auto found = findImage(context_.platform, image)) {
        apiTweetImage(*found);
        return;
    }
    context_.platform.device.setActivityIndicator(true);
    client_.makeRequest(secureLink(context_.settings.microblog.apiHost, "1.1/statuses/update.json"), "POST",
                        {{"status", postMessage_}}, accessToken_.value_or(OAuthCredentials{}),
                        [this](const HttpResponse& response) { onPosted(response); });
}

void Microblog::apiTweetImage(const fs::path& image) {
    context_.platform.device.setActivityIndicator(true);
    client_.makeRequestWithMedia(
        secureLink(context_.settings.microblog.uploadHost, "1.1/statuses/update_with_media.json"),
        {{"status", postMessage_}}, image, accessToken_.value_or(OAuthCredentials{}),
        [this](const HttpResponse& response) { onPosted(response); });
}

void Microblog::onPosted(const HttpResponse& response) {
    context_.platform.device.setActivityIndicator(false);
    if (!response.isSuccess()) {
        fail("Twitter Tweet Error");
    } else if (delegate_.twitterSuccess) {
        // Counted before the delegate is told, so its callback sees the new total. A delegate
        // without `twitterSuccess` adds nothing to the count.
        ++context_.saveBox.r_ttlshr;
        tell(delegate_.twitterSuccess);
    }
}

// The common end for a failed log-in page and a failed post: the line goes to the console, and the
// delegate learns only that it failed.
void Microblog::fail(std::string_view line) const {
    context_.platform.console.line(line);
    tell(delegate_.twitterFailed);
}

} // namespace qdl
