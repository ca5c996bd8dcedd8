#pragma once

#include <map>
#include <set>
#include <string>

namespace qdl::drive {

/// Remembers an app's console lines, and the events among them that can still be waited for.
class Transcript {
public:
    void add(std::string_view line);

    int timesLogged(std::string_view event) const;
    bool hasPrinted(std::string_view fragment) const;

    void forgetRecentEvents() { recent_.clear(); }
    /// Whether `event` has been logged since they were last forgotten.
    bool isRecent(std::string_view event) const;

private:
    std::map<std::string, int, std::less<>> lineCounts_;
    std::set<std::string, std::less<>> recent_;
};

} // namespace qdl::drive
