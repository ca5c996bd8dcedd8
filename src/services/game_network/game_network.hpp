#pragma once

#include "core/codes.hpp"
#include "services/game_network/game_service.hpp"
#include "services/game_network/network_lists.hpp"

#include <map>

namespace qdl {

struct Context;

/// `lib_networks`: the leaderboards and achievements of the device's game network. Places count from 1.
/// Nothing is sent for a place or board without an id, which before `init` is every one.
class GameNetwork {
public:
    GameNetwork(const Context& context, GameService& service) : context_(context), service_(service) {}

    /// Logs in, and selects the lists of the master app and platform.
    void init();
    /// Opens the network's own view.
    void showLeaderboard();

    void addScoreToCustomLeaderboard(int score, const std::string& boardId);
    void addScoreToSingleLeaderboard(int score, int place);
    /// One score for each board, in order.
    void addScoreToLeaderboards(const std::vector<int>& scores);
    /// Posts the saved results of a family. The sheep family's boards get `scores`, by place.
    void addScoreToAllLeaderboard(AppCode master, const std::map<int, int>& scores = {});

    /// One value for each achievement, in order.
    void unlockAchievement(const std::vector<int>& values);
    /// Reports the saved counters of the flying game; the others have no achievements.
    void UnlockAllAchievement(AppCode master);

    /// The id of the board that counts all games played; empty off the phones.
    const std::string& allPlaysBoard() const { return lists_.allPlaysBoard; }

private:
    std::string serviceName() const;
    GameService::OnAnswer printOnSuccess(std::string_view words) const;

    const Context& context_;
    GameService& service_;
    NetworkLists lists_;
};

} // namespace qdl
