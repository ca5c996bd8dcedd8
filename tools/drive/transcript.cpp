/*
 * Counts console lines by their full text and keeps the names of recent events apart, so that
 * forgetting those leaves the counts untouched.
 */
#include "drive/transcript.hpp"

#include "framework/event_log.hpp"

#include <algorithm>

namespace qdl::drive {

void Transcript::add(std::string_view line) {
    ++lineCounts_[std::string(line)];
    if (line.starts_with(eventLinePrefix))
        recent_.emplace(line.substr(eventLinePrefix.size()));
}

int Transcript::timesLogged(std::string_view event) const {
    // The whole line must match: an event logged with further text after its name is counted under
    // that longer text.
    const auto found = lineCounts_.find(std::string(eventLinePrefix).append(event));
    return found == lineCounts_.end() ? 0 : found->second;
}

bool Transcript::hasPrinted(std::string_view fragment) const {
    return std::ranges::any_of(lineCounts_,
                               [fragment](const auto& line) { return line.first.find(fragment) != std::string::npos; });
}

bool Transcript::isRecent(std::string_view event) const {
    return recent_.contains(event);
}

} // namespace qdl::drive
