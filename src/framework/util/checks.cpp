/*
 * Tells whether the network can be reached and whether a file can be opened, and reports on the
 * console along the way. The connection check asks the device first, so an offline one spends no
 * time on probes; a failure also goes to the event log.
 */
#include "framework/util/checks.hpp"

#include "framework/context.hpp"

#include <fstream>

namespace qdl {
namespace {

constexpr int probePort = 80;
constexpr Millis probeLimit = 2000ms;

bool isOnline(Host& host, const std::vector<std::string>& probeHosts) {
    if (host.isOffline())
        return false;
    // With no hosts the loop never runs and this stays true, so `isOffline` alone decides.
    bool isAnswered = probeHosts.empty();
    // `|=` does not short-circuit: probing goes on after an answer, so three silent hosts can take
    // 6 s.
    for (const auto& name : probeHosts)
        isAnswered |= host.canConnect(name, probePort, probeLimit);
    return isAnswered;
}

} // namespace

bool checkConnection(const Context& context) {
    if (isOnline(context.platform.device.host(), context.settings.probeHosts)) {
        context.platform.console.line("Internet access is available");
        return true;
    }
    context.log.logEvent("check_connection", {{"status", "false"}});
    context.platform.console.line("Internet access is not available");
    return false;
}

bool checkFile(const Context& context, const std::string& name, const std::optional<std::filesystem::path>& folder) {
    auto& assets = context.platform.assets;
    // Settles the missing asset here, before `value()` is asked for its path.
    if (!folder && !assets.exists(name))
        return false;
    const auto path = folder ? *folder / name : assets.find(name).value();
    context.platform.console.print("found filePath: {}", path.string());
    return std::ifstream(path).is_open();
}

} // namespace qdl
