/*
 * Reports a screen view by an HTTP request whose fields travel in the query string, and logs the
 * outcome when the response arrives. Without an endpoint it returns before anything is sent or
 * logged.
 */
#include "framework/spare/web_analytics.hpp"

#include "framework/context.hpp"
#include "platform/network/form.hpp"

namespace qdl {

void GATrack(const Context& context, std::string_view screen) {
    const Settings::Analytics& analytics = context.settings.analytics;
    if (analytics.endpoint.empty())
        return;
    // Any platform name other than Android's selects the iOS id.
    const auto& trackingId =
        analytics.Device_Platform == androidPlatformName ? analytics.GAID_Android : analytics.GAID_iOS;
    const Form hit{{"v", "1"},
                   {"tid", trackingId},
                   {"cid", context.platform.device.info().deviceId},
                   {"an", context.GM.appname},
                   {"t", "appview"},
                   {"av", "1"},
                   {"cd", std::string(screen)}};
    const Console& console = context.platform.console;
    // The callback holds the console by reference, so the console must still exist when the
    // response comes.
    context.platform.http.request(context.framework, {analytics.endpoint + "?" + encodeForm(hit), "POST"},
                                  [&console](const HttpResponse& response) {
                                      console.line(response.isSuccess() ? "Tracking sent to GA...." + response.body
                                                                        : "GA Tracking unsuccessful");
                                  });
    // Says only that the request was issued; the callback reports success or failure.
    console.line("GA Tracking Called");
}

} // namespace qdl
