#pragma once

namespace qdl {

struct Context;

enum class NotificationType { local, remote, remoteRegistration };

void registerNotifications(const Context& context);

/// Replaces the pending reminders by three new ones, one, three and seven days ahead.
void scheduleReminders(const Context& context);

/// For a device that can tell that a notification opened the app; the desktop never does.
void onNotification(const Context& context, NotificationType type);

/// After a daily reward: asks whether the player wants reminders, or renews them if the answer was yes.
void offerReminders(const Context& context);

/// Acts on the answer to that question, once it has come.
void pollReminderAnswer(const Context& context);

} // namespace qdl
