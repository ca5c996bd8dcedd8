/*
 * Checks the locale lookup against settings placed in LC_ALL, and the TCP probe against a loopback
 * socket that is first only bound, then listening, then full.
 */
#include "desktop/host/locale.hpp"
#include "desktop/host/tcp_probe.hpp"

#include <arpa/inet.h>
#include <gtest/gtest.h>

namespace qdl::test {
namespace {

TEST(HostTest, ALocaleGivesAPhonesNameForItsLanguage) {
    const std::pair<const char*, const char*> languageBySetting[] = {
        {"ja_JP.UTF-8", "ja"}, {"zh_CN.UTF-8", "zh-Hans"}, {"zh_TW", "zh-Hant"},   {"zh_HK.Big5", "zh-Hant"},
        {"de_DE@euro", "de"},  {"C.UTF-8", "en"},          {"zh-Hant", "zh-Hant"}, {"zh", "zh"}};
    for (const auto& [setting, language] : languageBySetting) {
        setenv("LC_ALL", setting, 1);
        EXPECT_EQ(languageOf(systemLocale()), language) << setting;
    }
    unsetenv("LC_ALL");
}

TEST(HostTest, TheProbeSucceedsOnlyWhereSomebodyListens) {
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, so the system picks a free one at bind() and getsockname() reads it
    // back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(server, reinterpret_cast<sockaddr*>(&address), &size);
    const int port = ntohs(address.sin_port);

    EXPECT_FALSE(probeTcp("127.0.0.1", port, 60s));
    // Until here the port is bound but refuses connections, so the probe above fails at once in
    // spite of its 60 seconds. Nothing ever accepts.
    listen(server, 0);
    EXPECT_TRUE(probeTcp("127.0.0.1", port, 60s));
    EXPECT_FALSE(probeTcp("127.0.0.1", port, 50ms)) << "its queue is full now, so it does not answer";
    close(server);
}

} // namespace
} // namespace qdl::test
