/*
 * Reports a screen view by packing it into the query of one link, which the caller's `post` sends.
 * Without an endpoint nothing is sent or printed.
 */
#include "framework/web_analytics.hpp"

#include "framework/context.hpp"
#include "platform/device/links.hpp"

namespace qdl {

void GATrack(const Context& context, std::string_view screen, const HttpPost& post) {
    const Settings::Analytics& analytics = context.settings.analytics;
    if (analytics.endpoint.empty())
        return;
    // Any platform name other than Android's gets the iOS id.
    const auto& trackingId =
        analytics.Device_Platform == androidPlatformName ? analytics.GAID_Android : analytics.GAID_iOS;
    // Encoding keeps an "&" or a blank in a name from breaking the query apart.
    const auto link = fmt::format("{}?v=1&tid={}&cid={}&an={}&t=appview&av=1&cd={}", analytics.endpoint,
                                  percentEncode(trackingId), percentEncode(context.platform.device.info().deviceId),
                                  percentEncode(context.GM.appname), percentEncode(screen));
    const Console& console = context.platform.console;
    // The answer may come after this function has returned, so the callback holds the console
    // itself, which must still exist by then.
    post(link, [&console](const std::optional<std::string>& response) {
        console.line(response ? "Tracking sent to GA...." + *response : "GA Tracking unsuccessful");
    });
    console.line("GA Tracking Called");
}

} // namespace qdl
