/*
 * Runs the HTTP client over curl against a real server on the loopback, whose paths each behave
 * well or badly in one way. The server answers on a thread of its own, while the client gets ahead
 * only when the test's thread calls `advance()`. The tests therefore start a request, pump until
 * its callback or a flag set by the server shows up, and then compare.
 */
#include "desktop/http/curl_transport.hpp"
#include "fakes/fake_platform.hpp"

#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

namespace qdl::test {
namespace {

using namespace testing;
using httplib::DataSink;
using httplib::Request;
using httplib::Response;

/// Serves on a free port of the loopback for as long as it lives.
class Serving {
public:
    // The members are set up in the order of their declaration: the port is bound before the
    // thread starts to listen, so `link()` can name it from the beginning.
    explicit Serving(httplib::Server& server)
        : server_(server), port_(server.bind_to_any_port("127.0.0.1")),
          thread_([this] { server_.listen_after_bind(); }) {
        // A `stop()` that comes before the server runs could have no effect, and joining the
        // thread would then wait for good.
        while (!server_.is_running())
            std::this_thread::yield();
    }
    // Ends `listen_after_bind()`, after which the jthread joins as it is destroyed. The server is
    // only borrowed and has to outlive this object.
    ~Serving() { server_.stop(); }

    std::string link(const std::string& path, const std::string& scheme = "http") const {
        return fmt::format("{}://127.0.0.1:{}{}", scheme, port_, path);
    }

private:
    httplib::Server& server_;
    int port_;
    std::jthread thread_;
};

struct HttpOverCurl : Test {
    HttpOverCurl() {
        server.Get("/moved", [](const Request&, Response& response) { response.set_redirect("/picture#key=1"); });
        server.Get("/picture", [](const Request&, Response& response) { response.set_content("pixels", "image/png"); });
        server.Get("/large", [](const Request&, Response& response) { response.body.assign(5 << 20, 'x'); });
        // Promises 100 bytes, writes 4 and gives up when asked for more at offset 4, so the answer
        // breaks off in the middle.
        server.Get("/broken", [](const Request&, Response& response) {
            response.set_content_provider(100, "text/plain", [](size_t offset, size_t, DataSink& sink) {
                return offset == 0 && sink.write("half", 4);
            });
        });
        // Drips a byte every 5 ms without end. The last callback runs when the server lets go of
        // the answer, which is how a test learns that the client has hung up.
        server.Get("/endless", [this](const Request&, Response& response) {
            isDripping = true;
            response.set_chunked_content_provider(
                "text/plain",
                [](size_t, DataSink& sink) { return std::this_thread::sleep_for(5ms), sink.write("x", 1); },
                [this](bool) { isHungUp = true; });
        });
    }

    // Has no time limit of its own: a condition that never comes true hangs the test.
    void runUntil(const std::function<bool()>& isDone) {
        for (; !isDone(); std::this_thread::sleep_for(1ms))
            http.advance();
    }

    // The callback writes to locals of this call, so it must have run before the return. It is
    // also checked to run on the thread that asked.
    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        http.request(owner, std::move(request), [&, caller = std::this_thread::get_id()](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            answer = response;
        });
        runUntil([&] { return answer.has_value(); });
        return *answer;
    }

    // Both flags are set on the server's threads. They and the server are declared before `peer`,
    // so they are still there when its thread is joined.
    std::atomic<bool> isDripping = false;
    std::atomic<bool> isHungUp = false;
    httplib::Server server;
    Serving peer{server};
    CurlTransport transport;
    Http http{&transport};
    Owner owner;
};

TEST_F(HttpOverCurl, WhatIsNoWholeAnswerFails) {
    const std::vector<HttpRequest> requests{
        {.link = "http://127.0.0.1:1/refused"}, {.link = peer.link("/broken")},
        {.link = peer.link("/large")},          {.link = peer.link("/endless"), .timeLimit = 200ms},
        {.link = "file:///etc/passwd"},         {.link = ""}};
    // The expected answer is a zero, two empty strings and some text for the failure; nothing of a
    // partial body may be passed on.
    for (const HttpRequest& request : requests)
        EXPECT_THAT(fetch(request), FieldsAre(0, "", "", Not(IsEmpty()))) << request.link;
}

TEST_F(HttpOverCurl, AnEndlessAnswerHoldsNothingUpAndEndsWithItsOwner) {
    std::optional<Owner> scene(std::in_place);
    // With a limit of an hour, only the end of the owner can finish this request within the test.
    // Its callback must not run even then.
    http.request(*scene, {.link = peer.link("/endless"), .timeLimit = 1h}, [](const HttpResponse&) { ADD_FAILURE(); });
    runUntil([&] { return isDripping.load(); });
    EXPECT_EQ(fetch({.link = peer.link("/picture")}).body, "pixels");
    EXPECT_FALSE(isHungUp);
    scene.reset();
    runUntil([&] { return isHungUp.load(); });
}

TEST_F(HttpOverCurl, TheLoopbackIsNeverReachedThroughAProxy) {
    // Nothing is expected to listen on port 1, so a request that went through this proxy would
    // fail.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    EXPECT_EQ(fetch({.link = peer.link("/picture")}).body, "pixels");
    unsetenv("http_proxy");
}

TEST_F(HttpOverCurl, OnlyADownloadFollowsRedirectsAndAFailedOneKeepsTheFile) {
    EXPECT_EQ(fetch({.link = peer.link("/moved")}).redirect, peer.link("/picture#key=1"));
    const TemporaryFolder folder;
    // The first round creates the folder `new` and the file. The second asks for a path without a
    // handler and must leave the content of the first in place.
    for (const auto& [path, isThere] : {std::pair("/moved", true), std::pair("/lost", false)}) {
        std::optional<bool> result;
        http.download(owner, peer.link(path), folder.path() / "new/file", [&](bool isSaved) { result = isSaved; });
        runUntil([&] { return result.has_value(); });
        EXPECT_EQ(result, isThere);
        EXPECT_EQ(folder.read("new/file"), "pixels");
    }
}

TEST_F(HttpOverCurl, ADownloadThatCannotBeSavedLeavesNothingBehind) {
    const TemporaryFolder folder;
    // A folder that holds a file stands where the download should go, so the finished file cannot
    // take its place.
    folder.write("taken/by a folder", "");
    std::optional<bool> result;
    http.download(owner, peer.link("/picture"), folder.path() / "taken", [&](bool isSaved) { result = isSaved; });
    runUntil([&] { return result.has_value(); });
    EXPECT_EQ(result, false);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "taken.part"));
}

TEST_F(HttpOverCurl, ASelfSignedCertificateIsRefused) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // The issuer is the certificate's own subject, and the key that signs is its own too. Signing
    // comes last because the signature covers the fields set before.
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer secureServer(certificate.get(), key.get());
    const Serving impostor(secureServer);
    EXPECT_THAT(fetch({.link = impostor.link("/", "https")}).failure, HasSubstr("certificate"));
}

} // namespace
} // namespace qdl::test
