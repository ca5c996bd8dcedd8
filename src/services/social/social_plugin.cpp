/*
 * Reaches the social network in two ways: dialogs in a web popup, whose result comes back as a
 * link, and graph requests over HTTP. login joins them: the token from its dialog goes into
 * accessToken_, and request adds it to the form from then on, until logout clears it.
 */
#include "services/social/social_plugin.hpp"

#include "framework/context.hpp"
#include "platform/network/percent_encoding.hpp"
#include "platform/network/web_link.hpp"
#include "services/microblog/digests.hpp"

namespace qdl {
namespace {

/// Only the dialog that we opened knows `state`, so a callback without it comes from somebody else.
std::optional<Form> resultOf(const WebLink& callback, const std::string& state) {
    // The answer may sit in the query or the fragment of the link, so both are joined before a
    // value is looked up; OAuth puts a token in the fragment.
    Form result = callback.query;
    result.insert(result.end(), callback.fragment.begin(), callback.fragment.end());
    if (valueIn(result, "state") != state || !valueIn(result, "error").empty())
        return std::nullopt;
    return result;
}

} // namespace

SocialPlugin::SocialPlugin(const Context& context) : context_(context), popup_(context.platform) {}

void SocialPlugin::publishInstall(const std::string& appId) const {
    request(percentEncode(appId) + "/activities", "POST", {{"event", "install"}}, [](const HttpResponse&) {});
}

void SocialPlugin::login(const std::string& appId, const std::string& permissions, std::function<void(bool)> onDone) {
    // Already logged in, the answer still comes through the timeline and not straight from this
    // call.
    if (!accessToken_.empty()) {
        context_.platform.plain.after(*this, 0ms, [onDone = std::move(onDone)] { onDone(true); });
        return;
    }
    showDialog("oauth", {{"client_id", appId}, {"scope", permissions}, {"response_type", "token"}},
               [this, onDone = std::move(onDone)](const std::optional<Form>& result) {
                   accessToken_ = valueIn(result.value_or(Form()), "access_token");
                   onDone(!accessToken_.empty());
               });
}

void SocialPlugin::request(const std::string& path, const std::string& method, const Form& parameters,
                           Http::OnResponse onResponse) const {
    const auto linkTo = [this](const std::string& place) {
        return secureLink(context_.settings.socialNetwork.graphHost, place);
    };
    Form form = parameters;
    if (!accessToken_.empty())
        form.emplace_back("access_token", accessToken_);
    // A POST carries the form in its body; otherwise it follows the path after a question mark, so
    // path must not bring its own.
    context_.platform.http.request(*this,
                                   method == "POST" ? formPost(linkTo(path), encodeForm(form))
                                                    : HttpRequest{linkTo(path + "?" + encodeForm(form))},
                                   std::move(onResponse));
}

void SocialPlugin::showDialog(const std::string& name, Form parameters, const OnDialog& onDone) {
    const Settings::SocialNetwork& settings = context_.settings.socialNetwork;
    const std::string state = fmt::format("{}", secureFraction());
    parameters.insert(parameters.end(), {{"redirect_uri", settings.callback}, {"state", state}});
    // Decides on the popup's links: others may load, while the callback link is caught here and
    // refused, since it just carries the result.
    const auto mayLoad = [this, callback = WebLink(settings.callback), state, onDone](const std::string& link) {
        const WebLink parts(link);
        if (!parts.isSamePlace(callback))
            return true;
        // Closed before onDone, because onDone may open the next dialog in the same popup, as an
        // invitation after the login does.
        popup_.close();
        onDone(resultOf(parts, state));
        return false;
    };
    popup_.show(secureLink(settings.webHost, fmt::format("dialog/{}?{}", name, encodeForm(parameters))),
                {.mayLoad = mayLoad, .onDeadEnd = [onDone] { onDone(std::nullopt); }});
}

} // namespace qdl
