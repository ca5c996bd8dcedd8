#include "desktop/http/curl_transport.hpp"
#include "platform/network/web_link.hpp"
#include "services/microblog/microblog.hpp"
#include "services/service_fixture.hpp"

#include <thread>

namespace qdl::test {
namespace {

using namespace testing;

TEST(OAuthSignature, GivesTheBaseStringOfRfc5849) {
    Form body = decodeForm("c2&a3=2+q");
    body.insert(body.end(), {{"oauth_consumer_key", "9djdj82h48djs9d2"},
                             {"oauth_token", "kkk9d7dh3k39sjv7"},
                             {"oauth_signature_method", "HMAC-SHA1"},
                             {"oauth_timestamp", "137131201"},
                             {"oauth_nonce", "7d8f3e4a"}});
    const std::string query = "?b5=%3D%253D&a3=a&c%40=&a2=r%20b";
    for (const auto& [method, link] : {std::pair("POST", "http://example.com/request" + query),
                                       {"post", "HTTP://Example.COM:80/request" + query},
                                       {"POST", "http://example.com/request" + query + "#part"}}) {
        EXPECT_EQ(
            signatureBase(method, link, body),
            "POST&http%3A%2F%2Fexample.com%2Frequest&a2%3Dr%2520b%26a3%3D2%2520q%26a3%3Da%26b5%3D%253D%25253D%26c%2540"
            "%3D%26c2%3D%26oauth_consumer_key%3D9djdj82h48djs9d2%26oauth_nonce%3D7d8f3e4a%26oauth_signature_method%3D"
            "HMAC-SHA1%26oauth_timestamp%3D137131201%26oauth_token%3Dkkk9d7dh3k39sjv7")
            << link;
    }
    EXPECT_THAT(signatureBase("GET", "https://api.example:443", {}), StartsWith("GET&https%3A%2F%2Fapi.example%2F&"));
    EXPECT_THAT(signatureBase("GET", "https://api.example:8443/a", {}), HasSubstr("api.example%3A8443%2Fa"));
}

TEST(SecureLink, NeverLeadsOutOfThisMachineInTheClear) {
    EXPECT_EQ(secureLink("api.example", "a"), "https://api.example/a");
    EXPECT_EQ(secureLink("http://127.0.0.1:81/", "a"), "http://127.0.0.1:81/a");
    for (const char* host : {"", "http://api.example", "http://localhost:1@api.example", "ftp://api.example"})
        EXPECT_EQ(secureLink(host, "a"), "") << host;
}

TEST(OAuthClient, AGivenParameterTakesThePlaceOfTheProtocolsOwnEvenWhenEmpty) {
    ServiceRig rig;
    const OAuthClient client(rig.context.platform, {"consumer", "secret"}, "nonces");
    client.makeRequest("https://blog.example/a", "POST", {{"oauth_version", ""}, {"oauth_nonce", "mine"}}, {},
                       [](const HttpResponse&) {});
    ASSERT_THAT(rig.transport.requests, SizeIs(1));
    const Form sent = decodeForm(rig.transport.requests.back().body);
    for (const char* key : {"oauth_version", "oauth_nonce"})
        EXPECT_THAT(sent, Contains(Key(std::string(key))).Times(1)) << key;
    EXPECT_EQ(valueIn(sent, "oauth_version"), "");
    EXPECT_EQ(valueIn(sent, "oauth_nonce"), "mine");
}

struct MicroblogRig : ServiceRig {
    using ServiceRig::ServiceRig;

    Microblog& connect(const std::string& host, const std::string& consumerSecret = "hush &=+/ consumer") {
        settings.microblog = {.webHost = host, .apiHost = host, .uploadHost = host};
        context.GM.ttkey = "consumer";
        context.GM.ttsct = consumerSecret;
        context.GM.ttcburl = "https://studio.example/back";
        return microblog.emplace(context);
    }

    /// What the delegate hears; "error" for a log-in that ends in a console line only.
    std::string tweet(const std::string& message, const std::string& image = "") {
        std::string result;
        microblog->tweet(message, image,
                         {{[&] { result = "success"; }, [&] { result = "failed"; }, [&] { result = "cancel"; }}});
        for (; result.empty(); std::this_thread::sleep_for(1ms)) {
            game.frames(1);
            if (game.hasPrinted("Twitter getAccessToken Error"))
                result = "error";
        }
        game.wait(200ms);
        EXPECT_TRUE(game.canTap("language.en")) << "something still covers the screen";
        EXPECT_THAT(lines, Each(Not(HasSubstr("hush"))));
        return result;
    }

    std::optional<Microblog> microblog;
};

TEST(Microblog, AnIndependentServerAcceptsTheLogInAndThePosts) {
    const TemporaryFolder folder;
    const std::string command = fmt::format("/usr/bin/python3 -B '{0}' '{1}' || echo 1 > '{1}/port'",
                                            QUENDRAL_OAUTH_PEER, folder.path().string());
    const std::unique_ptr<FILE, int (*)(FILE*)> peer(popen(command.c_str(), "w"), pclose);
    while (folder.read("port").empty())
        std::this_thread::sleep_for(5ms);
    ASSERT_NE(folder.read("port"), "1") << "the peer needs Debian's python3 with python3-oauthlib";
    const std::string host = "http://127.0.0.1:" + folder.read("port");
    CurlTransport curl;
    MicroblogRig rig({.http = &curl});

    rig.connect(host, "a wrong secret");
    EXPECT_EQ(rig.tweet("Baa"), "failed");

    const Microblog& microblog = rig.connect("HTTP" + host.substr(4)); // signed as the peer sees it, in lower case
    ASSERT_EQ(rig.tweet("a b*~ & 100% ひつじ+", "Icon-152.png"), "success");
    EXPECT_EQ(microblog.screen_name, "Dolly B");
    EXPECT_EQ(folder.read("status"), "a b*~ & 100% ひつじ+");
    EXPECT_EQ(folder.read("media_data[]"), "") << "the post that waits for the log-in is text only";

    ASSERT_EQ(rig.tweet("--quendral-form-0-part--", "Icon-152.png"), "success");
    EXPECT_EQ(folder.read("status"), "--quendral-form-0-part--");
    EXPECT_TRUE(folder.read("media_data[]") == rig.context.platform.assets.read("Icon-152.png"));
    EXPECT_EQ(rig.context.saveBox.r_ttlshr, 2);
}

TEST(Microblog, OnlyTheTrueCallbackOfThisLogInLeadsToAPost) {
    struct Case {
        std::string redirect;
        std::string result;
        std::string accessAnswer = "oauth_token=hush1&oauth_token_secret=hush2";
        int postStatus = 200;
    };
    const std::string good = "https://studio.example/back?oauth_token=mine&oauth_verifier=v";
    for (const Case& one : std::vector<Case>{
             {good, "success"},
             {good, "error", "screen_name=nobody"},
             {good, "failed", Case().accessAnswer, 403},
             {"https://studio.example/back?denied=mine", "cancel"},
             {"https://studio.example/back?oauth_token=mine", "error"},
             {"https://studio.example/back?oauth_token=theirs&oauth_verifier=v", "error"},
             {"https://studio.example/back.door?oauth_token=mine&oauth_verifier=v", "failed"},
             {"https://evil.example/?oauth_token=mine&oauth_verifier=v&https://studio.example/back", "failed"},
             {"https://blog.example/oauth/authorize", "failed"},
         }) {
        MicroblogRig rig;
        rig.transport.peer = [&](const HttpRequest& request) -> HttpResponse {
            const std::string path = WebLink(request.link).path;
            if (path == "oauth/authorize")
                return {.status = 302, .redirect = one.redirect};
            if (path == "oauth/request_token")
                return {200, "oauth_token=mine&oauth_token_secret=hush0"};
            return path == "oauth/access_token" ? HttpResponse{200, one.accessAnswer} : HttpResponse{one.postStatus};
        };
        rig.connect("blog.example");
        EXPECT_EQ(rig.tweet("Baa"), one.result) << one.redirect;
        EXPECT_EQ(rig.context.saveBox.r_ttlshr, one.result == "success" ? 1 : 0);
    }
}

} // namespace
} // namespace qdl::test
