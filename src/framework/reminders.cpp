/*
 * Asks the player about reminders, keeps the answer in the save box and queues the local
 * notifications. An offer either renews the reminders or puts up a question, whose tapped button
 * arrives in `trgMSG_NotifON`. `pollReminderAnswer` picks it up there, so nothing is decided until
 * that poll runs.
 */
#include "framework/reminders.hpp"

#include "framework/context.hpp"
#include "framework/dialogs/message.hpp"
#include "framework/util/maker_jingle.hpp"

namespace qdl {
namespace {

struct Reminder {
    std::string_view textStem;
    std::chrono::days delay;
};

constexpr std::array reminders{Reminder{"lgnrqst", std::chrono::days(1)}, Reminder{"3dayremind", std::chrono::days(3)},
                               Reminder{"7dayremind", std::chrono::days(7)}};
// A number drawn up to this one is appended to a stem to make the text's key, so each stem needs
// as many texts.
constexpr int wordings = 4;

/// One button of the question.
struct Answer {
    std::string_view captionKey;
    std::string_view event;
    ReminderConsent consent;
};

// The order is that of the buttons, as the poll finds the answer by button number. Button 2 gives
// index 1, `blater`, which leaves the consent undecided, so the next offer asks again.
constexpr std::array answers{Answer{"bok", "tap_notifON_ok", ReminderConsent::accepted},
                             Answer{"blater", "tap_notifON_later", ReminderConsent::undecided},
                             Answer{"bno", "tap_notifON_no", ReminderConsent::refused}};

void askAboutReminders(const Context& context) {
    MessageOptions question{.group = messageGroup(context),
                            .ttl = context.texts.get("Notif", "trqsttrunon"),
                            .msg = context.texts.get("Notif", "crqsttrunon"),
                            .trigger = &context.GM.trgMSG_NotifON};
    for (const Answer& answer : answers)
        question.btntxt.push_back(context.texts.get("Notif", answer.captionKey));
    showQDLMessage(context, question);
}

} // namespace

void registerNotifications(const Context& context) {
    context.platform.device.registerNotifications();
    // Launch arguments are taken as the sign that a local notification opened the app.
    if (context.GM.launchArgs)
        onNotification(context, NotificationType::local);
}

void scheduleReminders(const Context& context) {
    Platform& platform = context.platform;
    // Without this, each renewal would add three more reminders to those still pending.
    platform.device.cancelNotifications();
    for (const Reminder& reminder : reminders)
        platform.device.scheduleNotification(
            {.secondsAhead = std::chrono::seconds(reminder.delay).count(),
             .alert = context.texts.ofMaster(fmt::format("{}{}", reminder.textStem, platform.cosmetic.upTo(wordings))),
             .badge = 1,
             .sound = drawMakerJingle(platform.cosmetic)});
}

// A `remoteRegistration` passes through without an event.
void onNotification(const Context& context, NotificationType type) {
    if (type == NotificationType::local)
        context.log.logEvent("section_startViaLocalNotif");
    else if (type == NotificationType::remote)
        context.log.logEvent("section_startViaRemoteNotif");
}

void offerReminders(const Context& context) {
    // A reference, so the debug reset below changes the consent in the save box itself.
    ReminderConsent& consent = context.saveBox.notifstatus;
    if (context.build.debug.DEBUG_NotificationTest)
        consent = ReminderConsent::undecided;
    if (consent == ReminderConsent::accepted)
        scheduleReminders(context);
    else if (consent == ReminderConsent::undecided)
        askAboutReminders(context);
}

void pollReminderAnswer(const Context& context) {
    // Reading empties the trigger, so one tap is acted on once however often the poll runs.
    const MessageTrigger button = std::exchange(context.GM.trgMSG_NotifON, std::nullopt);
    if (!button)
        return;
    // Buttons count from 1 and the array from 0; `at` throws on a number outside 1 to 3.
    const Answer& answer = answers.at(*button - 1);
    context.log.logEvent(answer.event);
    context.saveBox.notifstatus = answer.consent;
    if (answer.consent == ReminderConsent::accepted) {
        registerNotifications(context);
        scheduleReminders(context);
    }
    context.saveBox.save();
}

} // namespace qdl
