/*
 * Keeps posted scores and achievement progress in a JSON file, by section and then by id. A post
 * is reported to the call listeners and then passes accept, which schedules the answer and says
 * whether to go on to the file. The leaderboard view reads the same records back by walking the
 * catalogue, so a value stored under an id that the catalogue lacks is kept but not listed.
 */
#include "services/stand_ins/local_game_service.hpp"

#include "core/save_values.hpp"
#include "framework/context.hpp"
#include "framework/util/text_format.hpp"
#include "services/stand_ins/network_catalogue.hpp"
#include "services/stand_ins/network_view.hpp"

#include <nlohmann/json.hpp>

namespace qdl {
namespace {

constexpr const char* scores = "scores";
constexpr const char* achievements = "achievements";
constexpr int complete = 100; ///< percent

/// An id that the catalogue lacks gets the defaults.
CatalogueEntry lookUp(const std::vector<CatalogueEntry>& catalogue, const std::string& id) {
    const auto found = std::ranges::find(catalogue, id, &CatalogueEntry::id);
    // The id doubles as the title, and the default order makes the higher score win.
    return found == catalogue.end() ? CatalogueEntry{id, id} : *found;
}

std::string scoreText(const CatalogueEntry& board, int score) {
    return board.isTime ? format_num(score / GameService::pointsASecond) : comma_value(score);
}

} // namespace

LocalGameService::LocalGameService(const Context& context)
    : context_(context), file_(context.platform.device.dataFolder() / "gameNetwork.json", context.platform.saves) {}

void LocalGameService::init(const std::string& service) {
    context_.platform.device.callListeners.dispatch("initGameNetwork", {{"service", service}});
}

void LocalGameService::showLeaderboards(const std::string& timeScope) {
    context_.platform.device.callListeners.dispatch("showLeaderboards", {{"timeScope", timeScope}});
    std::vector<NetworkRow> rows;
    for (const CatalogueEntry& board : boardCatalogue(context_)) {
        const auto best = stored(scores, board.id);
        // The result stays empty for a board without a score, so the view can tell that from a
        // score of 0.
        rows.push_back({board.title, board.icon, best ? std::optional(scoreText(board, *best)) : std::nullopt});
    }
    for (const CatalogueEntry& achievement : achievementCatalogue(context_)) {
        // An achievement without a record counts as 0, and a stored value out of range is clamped
        // for display: 130 shows as 100%.
        const int percent = std::clamp(stored(achievements, achievement.id).value_or(0), 0, complete);
        rows.push_back({achievement.title, achievement.icon, fmt::format("{}%", percent)});
    }
    // Takes away the view of an earlier call, so that two never lie on top of each other.
    view_->remove();
    view_ = showNetworkView(context_, rows);
}

void LocalGameService::setHighScore(const std::string& category, int value, OnAnswer onAnswer) {
    context_.platform.device.callListeners.dispatch("setHighScore",
                                                    {{"category", category}, {"value", std::to_string(value)}});
    if (!accept(std::move(onAnswer)))
        return;
    // A first score is compared with itself and so is stored as it is. With 950 stored and 900
    // posted, a board ordered small keeps 900 and any other keeps 950.
    const int best = stored(scores, category).value_or(value);
    const bool isLowerBetter = lookUp(boardCatalogue(context_), category).order == ScoreOrder::small;
    store(scores, category, isLowerBetter ? std::min(best, value) : std::max(best, value));
}

void LocalGameService::unlockAchievement(const std::string& identifier, int percentComplete, OnAnswer onAnswer) {
    Device& device = context_.platform.device;
    device.callListeners.dispatch("unlockAchievement",
                                  {{"identifier", identifier}, {"percentComplete", std::to_string(percentComplete)}});
    // The call to accept stands first, so the caller gets its answer even when the post brings no
    // progress. A second post of 100 stops here and shows no second notice.
    if (!accept(std::move(onAnswer)) || percentComplete <= stored(achievements, identifier).value_or(0))
        return;
    store(achievements, identifier, percentComplete);
    if (percentComplete == complete)
        device.showNotice(context_.texts.get("Network", "unlocked") +
                          lookUp(achievementCatalogue(context_), identifier).title);
}

bool LocalGameService::accept(OnAnswer onAnswer) {
    const bool isOnline = !context_.platform.device.host().isOffline();
    // The connection is read once and captured by value, so the later answer agrees with what was
    // done to the file even if the connection changes in between.
    context_.platform.plain.after(owner_, 0ms, [isOnline, onAnswer = std::move(onAnswer)] { onAnswer(isOnline); });
    return isOnline;
}

std::optional<int> LocalGameService::stored(const char* section, const std::string& id) const {
    const nlohmann::json& record = saved::member(saved::member(file_.object(), section), id);
    // A record that is not an integer, such as text, counts as nothing posted.
    return record.is_number_integer() ? std::optional(record.get<int>()) : std::nullopt;
}

void LocalGameService::store(const char* section, const std::string& id, int value) {
    saved::slot(saved::slot(file_.object(), section), id) = value;
    file_.save();
}

} // namespace qdl
