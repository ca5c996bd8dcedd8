/*
 * Opens a modal panel of share buttons and turns a tap into a popup of the device for a social
 * post, a mail or a text message. init stacks a black backdrop and a framed box, addButtons fills
 * the box from the table, and open fades and grows them in. A tap logs its event and goes through
 * shareMessage, which also works without the panel. The share buttons' touch handlers keep a
 * pointer to the SharePanel, so it has to outlive the panels it opens.
 */
#include "services/share/share_panel.hpp"

#include "framework/context.hpp"
#include "framework/ui/button.hpp"
#include "framework/ui/theme.hpp"
#include "framework/util/text_format.hpp"
#include "platform/device/links.hpp"

#include <array>

namespace qdl {
namespace {

struct ShareButton {
    ShareKind kind;
    std::string_view name;
    SheetCell picture;
    Vec2 at;
    std::string_view event;
    std::optional<Popup> needs; ///< The social popups tell of a missing account themselves.
};

// The offsets are from the middle of the box, with y growing downwards, so the four rows form a
// square of two by two. The table has static storage, which lets a touch handler keep a reference
// to its row.
constexpr auto shareButtons = std::to_array<ShareButton>({
    {ShareKind::twitter, "share.twitter", theme::microblog, {-45, -45}, "tap_shareTT"},
    {ShareKind::sinaWeibo, "share.sinaWeibo", theme::chineseMicroblog, {45, -45}, "tap_shareWB"},
    {ShareKind::email, "share.email", theme::mail, {-45, 45}, "tap_shareEmail", Popup::mail},
    {ShareKind::sms, "share.sms", theme::textMessage, {45, 45}, "tap_shareSMS", Popup::sms},
});

constexpr Vec2 closeButton{108, -108}; ///< in the frame's top right corner, clear of the screen's own buttons
constexpr double portraitLift = 50;
constexpr double landscapeLift = 28;
constexpr double openingScale = 0.01;
constexpr Millis fadeTime = 200ms;
constexpr Color unavailableTint = Color::grey(0.7);

constexpr const char* appIcon = "Icon-152.png";

// Gives the name back if the asset exists, so the result serves both as an optional field and as a
// condition.
std::optional<std::string> ifThere(const Context& context, const std::string& asset) {
    return context.platform.assets.exists(asset) ? std::optional(asset) : std::nullopt;
}

void postTo(const Context& context, const std::string& service, const std::string& message) {
    // A link that fails the check is left out, and so is a missing icon; the popup is asked for
    // with the message all the same.
    const std::string link = context.GM.storeLink(context.build.APP_MODE);
    context.platform.device.showSocialPopup({.service = service,
                                             .message = message,
                                             .link = isSafeLink(link) ? std::optional(link) : std::nullopt,
                                             .image = ifThere(context, appIcon)});
}

void sendMail(const Context& context, const std::string& message) {
    Mail mail{.subject = fmt::format("Check out \"{}\"", context.GM.appname), .body = message};
    for (const auto& file :
         {std::string(appIcon), fmt::format("_img{}/ads_creative.png", spelling(context.build.APP_MODE))})
        if (ifThere(context, file))
            mail.attachments.push_back(file);
    context.platform.device.showMailPopup(mail);
}

void open(Timeline& timeline, const Handle<Node>& backdrop, const Handle<Node>& box) {
    // The exchange reads the backdrop's own alpha as the target and sets it to 0 in one step: a
    // backdrop at 0.5 starts at 0 and fades in to 0.5.
    timeline.to(backdrop, {.time = fadeTime, .alpha = std::exchange(backdrop->alpha, 0)});
    box->setScale(openingScale);
    timeline.to(box, {.time = fadeTime, .xScale = 1, .yScale = 1});
}

/// The backdrop goes on swallowing touches until the panel is gone.
void close(Timeline& timeline, const Handle<Node>& panel, const Handle<Node>& box) {
    removeAll(box);
    timeline.to(panel, {.time = fadeTime, .alpha = 0, .onComplete = [panel] { panel->remove(); }});
}

} // namespace

Handle<Group> SharePanel::init(const Handle<Group>& parent, const std::string& message) const {
    Platform& platform = context_.platform;
    auto panel = parent->make<Group>();
    const auto backdrop = genLayerBlack(context_, panel);
    const double lift = context_.build.isLandscape() ? landscapeLift : portraitLift;
    const auto box = panel->makeAt<Group>(platform.screen.centre() - Vec2{0, lift});
    genImageQDL(context_, box, theme::squarePanel);

    addButtons(box, message);
    const auto onClose = [&platform, panel, box] { close(platform.plain, panel, box); };
    genButtonQDL(context_, box, theme::close,
                 {.name = "share.close", .at = closeButton, .shortcuts = {.back = true}, .touchEnded = onClose});

    open(platform.plain, backdrop, box);
    return panel;
}

void SharePanel::addButtons(const Handle<Group>& box, const std::string& message) const {
    for (const ShareButton& row : shareButtons) {
        const auto button = genButtonQDL(context_, box, row.picture, {.name = std::string(row.name), .at = row.at});
        // Checked once, while the panel is built. An unavailable row is greyed and gets no touch
        // handler here, so a tap on it neither logs the event nor shares.
        if (row.needs && !context_.platform.device.canShowPopup(*row.needs))
            button->fill = unavailableTint;
        else
            button->touchEnded = [this, &row, message] {
                context_.log.logEvent(row.event);
                shareMessage(row.kind, message);
            };
    }
}

void SharePanel::shareMessage(ShareKind kind, std::string text, const std::map<std::string, std::string>& words) const {
    // Each word is replaced in the result of the one before, in the order of the map's keys: A to
    // B and B to C turn the text A into C.
    for (const auto& [word, value] : words)
        text = replaceText(text, word, value);
    switch (kind) {
    case ShareKind::twitter: postTo(context_, "twitter", text); break;
    case ShareKind::sinaWeibo: postTo(context_, "sinaWeibo", text); break;
    case ShareKind::email: sendMail(context_, text); break;
    case ShareKind::sms: context_.platform.device.showSmsPopup(text); break;
    }
}

} // namespace qdl
