/*
 * Carries out the game's requests to the device with boxes and notices drawn on the stage, calls
 * to the host and a store of notifications. A request is first announced to `callListeners` with
 * its name and details, and then acted on, so listeners hear of it even if the action fails. The
 * working parts sit in `StandIns`, which refers to the stage, timeline, console and host without
 * owning them; these must stay valid while the Device is in use.
 */
#include "platform/device/device.hpp"

#include "platform/base/console.hpp"
#include "platform/device/activity_indicator.hpp"
#include "platform/device/alert_box.hpp"
#include "platform/device/links.hpp"
#include "platform/device/notice.hpp"
#include "platform/device/notification_store.hpp"
#include "platform/device/phrases.hpp"
#include "platform/storage/save_watch.hpp"

namespace qdl {
namespace {

/// Makes `library` if it is missing.
std::filesystem::path unusedPhotoIn(const std::filesystem::path& library) {
    std::filesystem::create_directories(library);
    // Takes the lowest free number: beside screen1.png and screen3.png, the answer is screen2.png.
    // Nothing is created, so the name stays free until a picture is written.
    for (int number = 1;; ++number)
        if (auto file = library / fmt::format("screen{}.png", number); !std::filesystem::exists(file))
            return file;
}

} // namespace

struct Device::StandIns {
    Stage& stage;
    Timeline& timeline;
    const Console& console;
    Host& host;
    NotificationStore notifications;
    Handle<Group> notice;
    Handle<Group> activityIndicator;

    // Asks the host for the language at each message instead of keeping the phrases.
    Phrases phrases() const { return phrasesIn(host.info().language); }

    void showNotice(const std::string& text) {
        // Keeps to one notice at a time. This also runs before the first notice, when the handle
        // is still empty, so `Handle` has to allow that.
        notice->remove();
        notice = makeNotice(stage, timeline, text);
    }

    void open(const std::string& link) {
        // The order matters: an empty link gets a message of its own, and a refused one never
        // reaches the host. The console line leaves out the link itself.
        if (link.empty()) {
            showNotice(phrases().linkNotSet);
        } else if (!isSafeLink(link)) {
            console.line("Refused a link that is not http, https or mailto");
            showNotice(phrases().linkNotOpened);
        } else if (!host.launch(link)) {
            showNotice(phrases().linkNotOpened);
        }
    }
};

// The braces fill `StandIns` in the order of its members. They read `dataFolder_`, not the
// parameter, which has been moved from by then, so the class must declare `dataFolder_` before
// `standIns_`.
Device::Device(Host& host, Stage& stage, Timeline& timeline, SaveWatch& saves, std::filesystem::path dataFolder)
    : host_(host), dataFolder_(std::move(dataFolder)),
      standIns_(new StandIns{stage, timeline, saves.console(), host, {dataFolder_, saves}}) {}

// Defaulted down here because `StandIns` must be a complete type where its holder is destroyed.
Device::~Device() = default;

void Device::showAlert(Alert alert) {
    callListeners.dispatch("showAlert", {{"title", alert.title}, {"message", alert.message}});
    drawAlert(alert);
}

// Kept apart from `showAlert` so that `showSocialPopup` can draw its box without announcing a
// second request. A look set in `alertLook` replaces the standard box entirely.
void Device::drawAlert(const Alert& alert) const {
    if (alertLook)
        alertLook(alert);
    else
        showAlertBox(standIns_->stage, standIns_->timeline, alert);
}

void Device::showNotice(const std::string& text) {
    callListeners.dispatch("showNotice", {{"text", text}});
    standIns_->showNotice(text);
}

void Device::setActivityIndicator(bool isShown) {
    callListeners.dispatch("setActivityIndicator", {{"isShown", isShown ? "true" : "false"}});
    // A reference, so that the new handle is stored in `StandIns`. Showing the indicator while one
    // is up changes nothing, which keeps a second layer from covering the first and being left
    // behind.
    auto& indicator = standIns_->activityIndicator;
    if (!isShown)
        indicator->remove();
    else if (!indicator)
        indicator = makeActivityIndicator(standIns_->stage, standIns_->timeline);
}

void Device::openURL(const std::string& link) {
    callListeners.dispatch("openURL", {{"link", link}});
    standIns_->open(link);
}

bool Device::canShowPopup(Popup popup) const {
    // Text messages are the one kind not offered; `showSmsPopup` answers with a notice.
    return popup != Popup::sms;
}

void Device::showMailPopup(const Mail& mail) {
    callListeners.dispatch("showMailPopup", {{"to", mail.to}, {"subject", mail.subject}, {"body", mail.body}});
    // The mail link takes the same path as other links, so it is checked and a failed launch shows
    // the same notice.
    standIns_->open(mailtoLink(mail));
}

void Device::showSmsPopup(const std::string& body) {
    callListeners.dispatch("showSmsPopup", {{"body", body}});
    standIns_->showNotice(standIns_->phrases().noTextMessages);
}

void Device::showSocialPopup(const SocialPost& post) {
    // A missing link and an empty one are treated alike: no line break is added to the message.
    const std::string link = post.link.value_or("");
    callListeners.dispatch("showSocialPopup", {{"service", post.service}, {"message", post.message}, {"link", link}});
    const std::string text = link.empty() ? post.message : post.message + "\n" + link;
    // Nothing is sent to the service. The text goes to the clipboard, and the box shows what was
    // copied.
    host_.setClipboard(text);
    drawAlert({.title = standIns_->phrases().copied, .message = text});
}

void Device::showRatePopup(const std::string& storeLink) {
    callListeners.dispatch("showRatePopup", {{"link", storeLink}});
    standIns_->open(storeLink);
}

void Device::captureScreen() {
    callListeners.dispatch("captureScreen", {});
    // The folder is made only if there is a camera. Both Error and
    // std::filesystem::filesystem_error are runtime errors, so a failed picture costs a console
    // line and does not interrupt the caller.
    try {
        if (camera)
            camera(unusedPhotoIn(dataFolder_ / "photos"));
    } catch (const std::runtime_error& failure) {
        standIns_->console.line(failure.what());
    }
}

void Device::registerNotifications() {
    callListeners.dispatch("registerNotifications", {});
}

void Device::scheduleNotification(const Notification& notification) {
    callListeners.dispatch("scheduleNotification", {{"secondsAhead", std::to_string(notification.secondsAhead)},
                                                    {"alert", notification.alert}});
    // The delay is relative, so the store is given the present time to count from.
    standIns_->notifications.add(notification, unixTime());
}

void Device::cancelNotifications() {
    callListeners.dispatch("cancelNotifications", {});
    standIns_->notifications.clear();
}

void Device::startAnalytics(const std::string& /*key*/) {
    callListeners.dispatch("startAnalytics", {}); // The key is a secret, and listeners print what they hear.
}

void Device::startWebAnalytics(const std::string& /*trackingId*/, const std::string& /*testTrackingId*/) {
    // Only the name of the request is announced; both identifiers are left out.
    callListeners.dispatch("startWebAnalytics", {});
}

} // namespace qdl
