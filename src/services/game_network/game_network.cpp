/*
 * Sends scores and achievement progress to the game service, by place in the lists that `init`
 * selects. All scores pass through `addScoreToCustomLeaderboard`, which drops those without a
 * board id; the methods above it only turn saved results into pairs of score and place. Answers
 * come later, through the callback that `printOnSuccess` builds.
 */
#include "services/game_network/game_network.hpp"

#include "framework/context.hpp"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace qdl {
namespace {

constexpr int wholePercent = 100;

// Clamping first keeps the result within 0 to 100, and the whole division rounds down: 3 of 8
// gives 37, 12 of 8 gives 100. So 100 is reached only when the requirement is met. The requirement
// must be at least 1.
int percentOf(int value, int requirement) {
    return std::clamp(value, 0, requirement) * wholePercent / requirement;
}

int hundredths(double seconds) {
    // Rounds instead of cutting, since 0.29 * 100 is slightly below 29 in binary and would lose a
    // hundredth.
    return static_cast<int>(std::lround(seconds * GameService::pointsASecond));
}

/// A time board counts hundredths of a second.
std::vector<int> pointsOf(const NetworkShape& network, const std::vector<double>& statistics) {
    std::vector<int> points;
    for (const double value : statistics)
        points.push_back(points.empty() && network.firstBoardIsTime ? hundredths(value) : static_cast<int>(value));
    return points;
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
    // Also covers the time before `init`, when the list is empty and no place fits.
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
    const NetworkShape& network = familyOf(master).network;
    // The two steps are independent, and a family may use both.
    if (network.statistics)
        addScoreToLeaderboards(pointsOf(network, network.statistics(box)));
    if (network.postsModeBoards)
        for (const int place : box.hscr | std::views::keys)
            addScoreToSingleLeaderboard(scores.contains(place) ? scores.at(place) : 0, place);
}

void GameNetwork::unlockAchievement(const std::vector<int>& values) {
    // Values and achievements pair up by index, and the shorter list sets the end. An achievement
    // without an id is skipped but still uses up its value.
    for (std::size_t index = 0; index < std::min(values.size(), lists_.achievements.size()); ++index)
        if (const auto& [id, requirement] = lists_.achievements[index]; !id.empty())
            service_.unlockAchievement(id, percentOf(values[index], requirement),
                                       printOnSuccess("Achievement updated on "));
}

void GameNetwork::UnlockAllAchievement(AppCode master) {
    if (const auto values = familyOf(master).network.achievementValues)
        unlockAchievement(values(context_.saveBox));
}

std::string GameNetwork::serviceName() const {
    return context_.build.PLATFORM_IOS ? "gamecenter" : "google";
}

GameService::OnAnswer GameNetwork::printOnSuccess(std::string_view words) const {
    // The callback owns its text, because `words` is only a view and the answer comes in a later
    // frame.
    return [&console = context_.platform.console, line = std::string(words) + serviceName()](bool isAccepted) {
        if (isAccepted)
            console.line(line);
    };
}

} // namespace qdl
