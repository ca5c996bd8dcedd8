/*
 * Answers yes-or-no questions for the game: whether it is online, whether the daily reward is due
 * and whether a file can be opened. The reward check only reads the save box; updateLoginDate has
 * to follow a claim, or the reward stays due.
 */
#include "framework/checks.hpp"

#include "framework/context.hpp"

#include <fstream>
#include <tuple>

namespace qdl {
namespace {

constexpr int probePort = 80;
constexpr Millis probeLimit = 2000ms;

bool isOnline(Host& host, const std::vector<std::string>& probeHosts) {
    if (host.isOffline())
        return false;
    bool isAnswered = probeHosts.empty();
    // The call stands on the right of |=, so each host is tried even after one has answered, and
    // the waits add up: two silent hosts can take 4 s.
    for (const auto& name : probeHosts)
        isAnswered |= host.canConnect(name, probePort, probeLimit);
    return isAnswered;
}

} // namespace

bool isLaterDay(const Date& date, const Date& other) {
    // The year decides first, then the month, then the day: 1 January 2025 is later than 31
    // December 2024.
    return std::tie(date.year, date.month, date.day) > std::tie(other.year, other.month, other.day);
}

bool checkConnection(const Context& context) {
    if (isOnline(context.platform.device.host(), context.settings.probeHosts)) {
        context.platform.console.line("Internet access is available");
        return true;
    }
    context.log.logEvent("check_connection", {{"status", "false"}});
    context.platform.console.line("Internet access is not available");
    return false;
}

bool checkLoginReward(const Context& context) {
    const Date& last = context.saveBox.d_lastlogin;
    context.platform.console.print("Last Reward date:{}/{}/{}", last.year, last.month, last.day);
    return context.saveBox.installrwd == 1 || isLaterDay(context.platform.device.localDate(), last);
}

void updateLoginDate(const Context& context) {
    context.saveBox.d_lastlogin = context.platform.device.localDate();
    // Any value but 1 leaves the decision to the date alone.
    context.saveBox.installrwd = -1;
    context.saveBox.save();
}

bool checkFile(const Context& context, const std::string& name, const std::optional<std::filesystem::path>& folder) {
    auto& assets = context.platform.assets;
    // Must come before find, whose result is unwrapped without a test.
    if (!folder && !assets.exists(name))
        return false;
    const auto path = folder ? *folder / name : assets.find(name).value();
    context.platform.console.print("found filePath: {}", path.string());
    return std::ifstream(path).is_open();
}

} // namespace qdl
