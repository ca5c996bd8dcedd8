/*
 * Keeps notifications as one array in a JSON file and saves the file after each change to it.
 */
#include "platform/device/notification_store.hpp"

#include "platform/device/device.hpp"

#include <nlohmann/json.hpp>

namespace qdl {
namespace {

constexpr const char* listKey = "scheduled";

} // namespace

NotificationStore::NotificationStore(const std::filesystem::path& dataFolder, SaveWatch& watch)
    : file_(dataFolder / "notifications.json", watch) {}

void NotificationStore::add(const Notification& notification, std::int64_t now) {
    // Indexing a missing key creates a null entry, which the next check turns into an empty array.
    auto& list = file_.object()[listKey];
    if (!list.is_array())
        list = nlohmann::json::array();
    // The delay becomes a point in time: 60 seconds ahead at 1000 is stored as 1060.
    list.push_back({{"time", now + notification.secondsAhead},
                    {"alert", notification.alert},
                    {"badge", notification.badge},
                    {"sound", notification.sound},
                    {"custom", notification.custom}});
    file_.save();
}

void NotificationStore::clear() {
    // erase returns how many keys went, so clearing an absent list writes nothing.
    if (file_.object().erase(listKey) > 0)
        file_.save();
}

} // namespace qdl
