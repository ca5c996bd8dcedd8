/*
 * Keeps leaderboards as JSON arrays in the save file, one key for each prefix and number.
 * Initialising seeds boards that do not pass isBoard, updating inserts one row at its rank, and
 * rows turns the stored array into typed rows. Nothing here sorts: the order rests on seeds that
 * come best first and on each insertion keeping it.
 */
#include "framework/local_boards.hpp"

#include "core/save_values.hpp"
#include "framework/save_file.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace qdl {
namespace {

using nlohmann::json;

std::string keyOf(AppCode prefix, int id) {
    return fmt::format("ldb_{}{}", spelling(prefix), id);
}

// An empty array passes, so an empty board is not seeded again. Names are not checked, only that
// each row has a numeric score.
bool isBoard(const json& stored) {
    return stored.is_array() &&
           std::ranges::all_of(stored, [](const json& row) { return saved::member(row, "score").is_number(); });
}

json rowOf(const std::string& name, double score) {
    // Whole scores are stored as integers, 12.0 as 12, while 12.5 stays a double. The range is
    // tested before the cast, because converting a double that does not fit into an int is
    // undefined.
    const bool isWhole = std::trunc(score) == score && std::abs(score) <= saved::largestCount;
    return {{"name", name}, {"score", isWhole ? json(static_cast<int>(score)) : json(score)}};
}

json toJson(const std::vector<BoardRow>& board) {
    auto stored = json::array();
    for (const auto& [name, score] : board)
        stored.push_back(rowOf(name, score));
    return stored;
}

std::vector<BoardRow> seedBoard(std::span<const std::string> names, std::span<const double> scores) {
    std::vector<BoardRow> board;
    // The shorter list sets the length: five names with three scores give three rows.
    for (std::size_t rank = 0; rank < std::min(names.size(), scores.size()); ++rank)
        board.push_back({names[rank], scores[rank]});
    return board;
}

} // namespace

void LocalBoards::initLocalLeaderboard(int count, AppCode prefix, std::span<const std::string> names,
                                       std::span<const std::vector<double>> scores) {
    std::vector<int> ids(static_cast<std::size_t>(std::max(count, 0)));
    std::iota(ids.begin(), ids.end(), 1);
    initLocalLeaderboard(ids, prefix, names, scores);
}

void LocalBoards::initLocalLeaderboard(std::span<const int> ids, AppCode prefix, std::span<const std::string> names,
                                       std::span<const std::vector<double>> scores) {
    for (const int id : ids)
        if (const auto key = keyOf(prefix, id);
            id >= 1 && std::cmp_less_equal(id, scores.size()) && !isBoard(saveFile_.getSaveValue(key)))
            saveFile_.setSaveValue(key, toJson(seedBoard(names, scores[static_cast<std::size_t>(id - 1)])));
}

void LocalBoards::updateLocalLeaderboard(AppCode prefix, int id, const std::string& name, double score,
                                         ScoreOrder order) {
    const auto board = rows(prefix, id);
    const auto isBetter = [&](const BoardRow& row) {
        return order == ScoreOrder::small ? row.score < score : row.score > score;
    };
    // Searches from the worst row up for the last one that is strictly better; base() then points
    // just behind it. With 90, 70, 70, 50 and a new 70 where large is best, that row is the 90, so
    // the place is 1, above the equal scores. If no row is better, the place is 0.
    const auto place = std::find_if(board.rbegin(), board.rend(), isBetter).base() - board.begin();
    // The other rows stay as they are stored, with whatever the game does not know of them.
    json stored = board.empty() ? json::array() : saveFile_.getSaveValue(keyOf(prefix, id));
    // The place found among the typed rows fits the stored array too, since rows yields one entry
    // for each stored row in the same order.
    stored.insert(stored.begin() + place, rowOf(name, score));
    // On a full board, a score worse than all others goes in at index 20 and is cut off again
    // here.
    if (stored.size() > mostRows)
        stored.erase(stored.begin() + static_cast<std::ptrdiff_t>(mostRows), stored.end());
    saveFile_.setSaveValue(keyOf(prefix, id), stored);
}

std::vector<BoardRow> LocalBoards::rows(AppCode prefix, int id) const {
    std::vector<BoardRow> board;
    if (const auto& stored = saveFile_.getSaveValue(keyOf(prefix, id)); isBoard(stored)) {
        for (const auto& row : stored) {
            board.push_back({.score = row["score"].get<double>()});
            saved::decode(saved::member(row, "name"), board.back().name);
        }
    }
    return board;
}

} // namespace qdl
