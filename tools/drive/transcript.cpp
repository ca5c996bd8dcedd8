#include "drive/transcript.hpp"

#include <algorithm>

namespace qdl::drive {
namespace {

constexpr std::string_view eventPrefix = "logEventID; ";

} // namespace

void Transcript::add(std::string_view line) {
    ++lineCounts_[std::string(line)];
    if (line.starts_with(eventPrefix))
        recent_.emplace_back(line.substr(eventPrefix.size()));
}

int Transcript::timesLogged(std::string_view event) const {
    const auto found = lineCounts_.find(std::string(eventPrefix).append(event));
    return found == lineCounts_.end() ? 0 : found->second;
}

bool Transcript::hasPrinted(std::string_view fragment) const {
    return std::ranges::any_of(lineCounts_,
                               [fragment](const auto& line) { return line.first.find(fragment) != std::string::npos; });
}

void Transcript::forgetRecentEvents() {
    recent_.clear();
    olderThanWait_ = 0;
}

bool Transcript::takeRecent(std::string_view event) {
    const auto found = std::ranges::find(recent_, event);
    if (found == recent_.end())
        return false;
    const auto stale = std::min(found - recent_.begin(), static_cast<std::ptrdiff_t>(olderThanWait_));
    recent_.erase(found);
    recent_.erase(recent_.begin(), recent_.begin() + stale);
    olderThanWait_ = 0;
    return true;
}

} // namespace qdl::drive
