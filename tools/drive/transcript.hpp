#pragma once

#include <map>
#include <string>
#include <vector>

namespace qdl::drive {

/// Remembers an app's console lines, and the events among them that can still be waited for.
class Transcript {
public:
    void add(std::string_view line);

    int timesLogged(std::string_view event) const;
    bool hasPrinted(std::string_view fragment) const;

    void forgetRecentEvents();
    /// Begins a wait. When it succeeds, the events that came before both it and its own event are forgotten.
    void beginWait() { olderThanWait_ = recent_.size(); }
    /// Whether `event` is among the recent ones. It then counts no more.
    bool takeRecent(std::string_view event);

private:
    std::map<std::string, int, std::less<>> lineCounts_;
    std::vector<std::string> recent_;
    std::size_t olderThanWait_ = 0;
};

} // namespace qdl::drive
