#pragma once

#include "platform/base/listeners.hpp"
#include "platform/device/host.hpp"

#include <filesystem>
#include <map>
#include <optional>

namespace qdl {

class Console;
class SaveWatch;
class Stage;
class Timeline;

using Fields = std::map<std::string, std::string>;

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons{"OK"};
    Lifetime owner;                           ///< Of `onButton`.
    std::function<void(int button)> onButton; ///< Buttons count from 1.
};

struct Mail {
    std::string to;
    std::string subject;
    std::string body;
    std::vector<std::string> attachments; ///< Asset names.
};

struct SocialPost {
    std::string service;
    std::string message;
    std::optional<std::string> link;
    std::optional<std::string> image; ///< An asset name.
};

struct Notification {
    std::int64_t secondsAhead = 0;
    std::string alert;
    int badge = 0;
    std::string sound;
    Fields custom;
};

enum class Popup { mail, sms, social, rateApp };

/// What only a phone has, each with a stand-in that does something a player can see.
class Device {
public:
    /// Its files in `dataFolder` tell their troubles to `saves`.
    Device(Host& host, Stage& stage, Timeline& timeline, SaveWatch& saves, std::filesystem::path dataFolder);
    ~Device();

    /// Told of every request, by the name of the method and its arguments.
    Listeners<const std::string&, const Fields&> callListeners;

    /// Writes what the screen shows to a PNG file, or throws an Error. Whoever draws the stage plugs it in.
    std::function<void(const std::filesystem::path& file)> camera;
    /// Draws an alert in the game's own style, with its buttons named "alert.1" and so on. Without it the stand-in
    /// draws a plain box.
    std::function<void(const Alert& alert)> alertLook;

    Host& host() const { return host_; }
    const DeviceInfo& info() const { return host_.info(); }
    Date localDate() const { return host_.localDate(); }
    std::int64_t unixTime() const { return host_.unixTime(); }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    /// For files that can be fetched again. It is made when the first one is.
    std::filesystem::path temporaryFolder() const { return dataFolder_ / "temporary"; }

    /// A modal above all scenes.
    void showAlert(Alert alert);
    /// A line that shows for a moment and takes no touch.
    void showNotice(const std::string& text);
    void setActivityIndicator(bool isShown);

    /// Only http, https and mailto. A link that is not set gives a short notice.
    void openURL(const std::string& link);
    bool canShowPopup(Popup popup) const;
    void showMailPopup(const Mail& mail);
    void showSmsPopup(const std::string& body);
    void showSocialPopup(const SocialPost& post);
    void showRatePopup(const std::string& storeLink);

    /// Adds a picture of the screen to the photo library, which is the folder "photos" in the data folder.
    void captureScreen();

    void registerNotifications();
    void scheduleNotification(const Notification& notification);
    void cancelNotifications();

    /// No provider is connected, so nothing is ever sent.
    void startAnalytics(const std::string& key);
    void startWebAnalytics(const std::string& trackingId, const std::string& testTrackingId);

private:
    struct StandIns;

    void drawAlert(const Alert& alert) const;

    Host& host_;
    std::filesystem::path dataFolder_;
    std::unique_ptr<StandIns> standIns_;
};

} // namespace qdl
