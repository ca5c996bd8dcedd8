#pragma once

#include <string>
#include <vector>

namespace qdl {

struct BuildSwitches;
struct Settings;

struct Achievement {
    std::string id;
    int requirement = 1; ///< the value that completes it
};

/// What the game network holds for one master app on one platform. An empty id marks a place that is not in use.
struct NetworkLists {
    std::vector<std::string> boards;
    std::vector<Achievement> achievements;
    std::string allPlaysBoard; ///< on phones only
};

/// The ids come from the settings. A list that they do not give gets ids of our own, such as "YRBlia.board.3".
NetworkLists selectLists(const BuildSwitches& build, const Settings& settings);

} // namespace qdl
