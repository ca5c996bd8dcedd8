#pragma once

#include "core/globals.hpp"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace qdl {

class SaveFile;

struct BoardRow {
    std::string name;
    double score = 0; ///< whole, except for the climbing game's times

    bool operator==(const BoardRow&) const = default;
};

/// The leaderboards on this device. A board is named by a prefix (the master app) and a number from 1.
class LocalBoards {
public:
    static constexpr std::size_t mostRows = 20;

    explicit LocalBoards(SaveFile& saveFile) : saveFile_(saveFile) {}

    /// Fills those of the boards 1 to `count` that are missing or damaged with made-up players.
    void initLocalLeaderboard(int count, AppCode prefix, std::span<const std::string> names,
                              std::span<const std::vector<double>> scores);
    /// The same for the boards numbered in `ids`; `scores` holds those of board n at n - 1.
    void initLocalLeaderboard(std::span<const int> ids, AppCode prefix, std::span<const std::string> names,
                              std::span<const std::vector<double>> scores);

    /// Enters a score above all equal ones, and writes the file.
    void updateLocalLeaderboard(AppCode prefix, int id, const std::string& name, double score, ScoreOrder order);

    /// Best first; none if the board is missing.
    std::vector<BoardRow> rows(AppCode prefix, int id) const;

private:
    SaveFile& saveFile_;
};

} // namespace qdl
