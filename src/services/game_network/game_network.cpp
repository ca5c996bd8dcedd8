#include "services/game_network/game_network.hpp"

#include "framework/context.hpp"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace qdl {
namespace {

constexpr int wholePercent = 100;

int percentOf(int value, int requirement) {
    return std::clamp(value, 0, requirement) * wholePercent / requirement;
}

int hundredths(double seconds) {
    return static_cast<int>(std::lround(seconds * GameService::pointsASecond));
}

} // namespace

void GameNetwork::init() {
    service_.init(serviceName());
    lists_ = selectLists(context_.build, context_.settings);
    const Console& console = context_.platform.console;
    console.print("Current System: {}", context_.build.PLATFORM_CURRENT);
    console.print("Current Game Network: {}", serviceName());
    console.line("GameService Availability: 1"); // Every platform has a service.
}

void GameNetwork::showLeaderboard() {
    service_.showLeaderboards(context_.build.PLATFORM_IOS ? "AllTime" : "");
}

void GameNetwork::addScoreToCustomLeaderboard(int score, const std::string& boardId) {
    if (boardId.empty())
        return;
    service_.setHighScore(boardId, score, printOnSuccess("Score was posted on "));
    context_.platform.console.print("Leaderboard ID {} score: {}", boardId, score);
}

void GameNetwork::addScoreToSingleLeaderboard(int score, int place) {
    if (place >= 1 && place <= std::ssize(lists_.boards))
        addScoreToCustomLeaderboard(score, lists_.boards[place - 1]);
}

void GameNetwork::addScoreToLeaderboards(const std::vector<int>& scores) {
    int place = 0;
    for (const int score : scores)
        addScoreToSingleLeaderboard(score, ++place);
}

void GameNetwork::addScoreToAllLeaderboard(AppCode master, const std::map<int, int>& scores) {
    const SaveBox& box = context_.saveBox;
    if (master == AppCode::KY)
        addScoreToLeaderboards({box.r_hiscore, box.r_ttlscr, box.r_ttlplay, box.r_ttlfrd, box.r_ttlshr});
    else if (master == AppCode::Kfar)
        addScoreToLeaderboards({hundredths(box.hscr_cls), box.hscr_acd, box.hscr_zen, box.hscr_rly});
    else if (master == AppCode::YRBlia)
        for (const int place : box.hscr | std::views::keys)
            addScoreToSingleLeaderboard(scores.contains(place) ? scores.at(place) : 0, place);
}

void GameNetwork::unlockAchievement(const std::vector<int>& values) {
    for (std::size_t index = 0; index < std::min(values.size(), lists_.achievements.size()); ++index)
        if (const auto& [id, requirement] = lists_.achievements[index]; !id.empty())
            service_.unlockAchievement(id, percentOf(values[index], requirement),
                                       printOnSuccess("Achievement updated on "));
}

void GameNetwork::UnlockAllAchievement(AppCode master) {
    const SaveBox& box = context_.saveBox;
    if (master == AppCode::KY)
        unlockAchievement(
            {box.r_ttlfrd, box.r_ttlscr, box.r_ttlplay, box.r_hiscore, box.r_ttlearncoins, box.r_ttlearngems});
}

std::string GameNetwork::serviceName() const {
    return context_.build.PLATFORM_IOS ? "gamecenter" : "google";
}

GameService::OnAnswer GameNetwork::printOnSuccess(std::string_view words) const {
    return [&console = context_.platform.console, line = std::string(words) + serviceName()](bool isAccepted) {
        if (isAccepted)
            console.line(line);
    };
}

} // namespace qdl
