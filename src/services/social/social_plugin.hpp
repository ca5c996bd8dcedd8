#pragma once

#include "platform/network/form.hpp"
#include "platform/network/http.hpp"
#include "platform/network/web_popup.hpp"

namespace qdl {

struct Context;

/// The social network's plug-in: its dialogs in a web popup, and its graph service over HTTP.
/// The access token lives in memory only.
class SocialPlugin : Owner {
public:
    /// Gets what the dialog sent back; nothing if it failed or the player refused.
    using OnDialog = std::function<void(const std::optional<Form>& result)>;

    explicit SocialPlugin(const Context& context);

    void publishInstall(const std::string& appId) const;
    /// Shows no dialog while the player is logged in.
    void login(const std::string& appId, const std::string& permissions, std::function<void(bool isLoggedIn)> onDone);
    void logout() { accessToken_.clear(); }

    /// `path` must be encoded.
    void request(const std::string& path, const std::string& method, const Form& parameters,
                 Http::OnResponse onResponse) const;
    void showDialog(const std::string& name, Form parameters, const OnDialog& onDone);

private:
    const Context& context_;
    WebPopup popup_;
    std::string accessToken_;
};

} // namespace qdl
