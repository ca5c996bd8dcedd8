/*
 * Follows a chain of redirects by hand, so that the listener can judge each link before it is
 * requested.
 */
#include "platform/network/web_popup.hpp"

#include "platform/device/activity_indicator.hpp"
#include "platform/platform.hpp"

namespace qdl {
namespace {

constexpr int mostRedirects = 10;

} // namespace

void WebPopup::show(const std::string& link, const Listener& listener) {
    platform_.device.callListeners.dispatch("showWebPopup", {}); // Its links hold tokens, and listeners print.
    // The old view goes before `view_` is replaced, and the new one must exist before load(),
    // which makes it the owner of the request.
    close();
    view_ = makeActivityIndicator(platform_.stage, platform_.plain);
    load(link, listener, mostRedirects);
}

void WebPopup::closeAfter(Millis delay) const {
    platform_.plain.after(view_, delay, [this] { close(); });
}

void WebPopup::load(const std::string& link, const Listener& listener, int redirectsLeft) {
    if (!listener.mayLoad(link))
        return;
    platform_.http.request(view_, {.link = link}, [this, listener, redirectsLeft](const HttpResponse& response) {
        // With 10 redirects allowed, the eleventh answer is a dead end even if it redirects.
        if (!response.redirect.empty() && redirectsLeft > 0) {
            load(response.redirect, listener, redirectsLeft - 1);
        } else {
            close();
            listener.onDeadEnd();
        }
    });
}

} // namespace qdl
