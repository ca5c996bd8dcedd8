#pragma once

#include "platform/storage/json_file.hpp"

#include <cstdint>

namespace qdl {

struct Notification;

/// Keeps the scheduled notifications in "notifications.json". A desktop has nobody to deliver them.
class NotificationStore {
public:
    NotificationStore(const std::filesystem::path& dataFolder, SaveWatch& watch);

    /// `now` is in seconds since 1970.
    void add(const Notification& notification, std::int64_t now);
    void clear();

private:
    JsonFile file_;
};

} // namespace qdl
