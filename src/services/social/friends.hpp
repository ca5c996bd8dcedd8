#pragma once

#include "platform/display/group.hpp"

#include <filesystem>
#include <span>
#include <vector>

namespace qdl {

struct Context;

/// A user of the social network. In a list of friends the score is 0.
struct FriendRecord {
    std::string id;
    std::string name;
    int score = 0;

    bool operator==(const FriendRecord&) const = default;
};

/// The records of a graph answer's list "data", be they users or scores. Nothing for any other text.
std::optional<std::vector<FriendRecord>> readFriendRecords(const std::string& answer);

/// Replaces `out` by one field of every record.
template <class Field>
void extractData(std::span<const FriendRecord> records, std::vector<Field>& out, Field FriendRecord::*field) {
    out.clear();
    for (const FriendRecord& record : records)
        out.push_back(record.*field);
}

/// Where the picture of the record at `place`, from 1, is kept.
std::filesystem::path friendPhotoFile(const Context& context, int place);
/// Fetches it; `onSaved` runs only if that works.
void downloadFriendPhoto(const Context& context, Lifetime owner, const FriendRecord& record, int place,
                         std::function<void()> onSaved = {});
/// Shows it; a false handle if it has not been fetched.
Handle<Node> makeFriendPhoto(const Context& context, const Handle<Group>& parent, int place, Vec2 at);

} // namespace qdl
