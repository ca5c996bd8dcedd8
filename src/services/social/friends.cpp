/*
 * Reads friend records from the graph service's JSON and keeps their pictures as files in the
 * device's temporary folder. downloadFriendPhoto fetches a file and makeFriendPhoto shows it
 * later; they meet through friendPhotoFile, which names it by place. A new list therefore reuses
 * the names of the old one, whoever now holds the place.
 */
#include "services/social/friends.hpp"

#include "framework/context.hpp"
#include "framework/util/checks.hpp"
#include "platform/display/image.hpp"
#include "platform/network/percent_encoding.hpp"
#include "platform/network/web_link.hpp"

#include <nlohmann/json.hpp>

namespace qdl {
namespace {

using nlohmann::json;

constexpr int photoSize = 50;

// The user is either the entry itself or nested in it beside a score. An id may be a number or a
// string; without one, at throws and the whole list fails, while a missing name or score falls
// back to empty or 0.
FriendRecord recordOf(const json& entry) {
    const json& user = entry.contains("user") ? entry["user"] : entry;
    const json& id = user.at("id");
    return {id.is_number() ? id.dump() : id.get<std::string>(), user.value("name", ""), entry.value("score", 0)};
}

/// Dots are escaped too, so that no id can be a step up the path.
std::string pathSegment(const std::string& id) {
    // The id 1.2 becomes 1%2E2.
    std::string segment;
    for (const char character : percentEncode(id))
        segment += character == '.' ? std::string("%2E") : std::string(1, character);
    return segment;
}

} // namespace

std::optional<std::vector<FriendRecord>> readFriendRecords(const std::string& answer) {
    try {
        const json content = json::parse(answer);
        std::vector<FriendRecord> records;
        // A "data" that is missing or no array throws here and ends as nullopt, while an empty
        // array gives an empty list.
        for (const json& entry : content.at("data").get_ref<const json::array_t&>())
            records.push_back(recordOf(entry));
        return records;
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

std::filesystem::path friendPhotoFile(const Context& context, int place) {
    return std::filesystem::absolute(context.platform.device.temporaryFolder() / fmt::format("fbfrd{}.png", place));
}

void downloadFriendPhoto(const Context& context, Lifetime owner, const FriendRecord& record, int place,
                         std::function<void()> onSaved) {
    const auto link = secureLink(context.settings.socialNetwork.graphHost, pathSegment(record.id) + "/picture");
    // The callback keeps a reference to the context, which must outlive the download.
    context.platform.http.download(std::move(owner), link, friendPhotoFile(context, place),
                                   [&context, place, onSaved = std::move(onSaved)](bool isSaved) {
                                       context.platform.console.print("Friend picture {} {}", place,
                                                                      isSaved ? "downloaded" : "failed");
                                       if (isSaved && onSaved)
                                           onSaved();
                                   });
}

Handle<Node> makeFriendPhoto(const Context& context, const Handle<Group>& parent, int place, Vec2 at) {
    const auto file = friendPhotoFile(context, place);
    if (!checkFile(context, file.filename(), file.parent_path()))
        return {};
    return parent->makeAt<Image>(at, file.string(), photoSize, photoSize);
}

} // namespace qdl
