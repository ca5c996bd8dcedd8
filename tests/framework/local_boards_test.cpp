/*
 * Checks how local leaderboards are seeded, sorted, cut and stored, on a real save file in a
 * scratch folder. Some tests write savedData.json themselves before the boards first read it, and
 * some open a second SaveFile on the folder to see what truly reached the disk. Board n is kept
 * under the key "ldb_", the app's code and n, and n counts from 1.
 */
#include "fakes/fake_platform.hpp"
#include "framework/local_boards.hpp"
#include "framework/save_file.hpp"
#include "support/printers.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace qdl::test {
namespace {

using testing::ElementsAre;

constexpr AppCode prefix = AppCode::YRBlia;

struct Boards : testing::Test {
    // Each inner list is one board: the first becomes board 1. There are always 20 names, enough
    // for a full board.
    void seed(const std::vector<std::vector<double>>& scores) {
        boards.initLocalLeaderboard(static_cast<int>(scores.size()), prefix, std::vector<std::string>(20, "Seed"),
                                    scores);
    }

    TemporaryFolder folder;
    Console console{[](std::string_view) {}};
    SaveWatch watch{console};
    // Declared after the folder and the watch, which it is built from, and before the boards that
    // use it.
    SaveFile file{folder.path(), watch};
    LocalBoards boards{file};
};

TEST_F(Boards, AScoreGoesBelowTheBetterAndAboveTheEqual) {
    struct Case {
        std::vector<double> board;
        ScoreOrder order;
        double score;
        std::size_t rank; ///< 0: it does not make the board
    };
    using enum ScoreOrder;
    const std::vector<double> full(20, 50);
    // In the first case 90 goes above both equal scores, to rank 2. On a full board of 50s another
    // 50 takes rank 1 and pushes the last row out, while 49 finds no place.
    for (const auto& [board, order, score, rank] : std::vector<Case>{{{100, 90, 90, 80}, large, 90, 2},
                                                                     {{100, 90, 90, 80}, large, 79, 5},
                                                                     {{10, 20, 20}, small, 20, 2},
                                                                     {{10, 20, 20}, small, 5.25, 1},
                                                                     {{}, large, 0, 1},
                                                                     {full, large, 50, 1},
                                                                     {full, large, 49, 0}}) {
        // Seeding leaves a sound board alone, so the one from the case before has to go first.
        file.clearSaveValue("ldb_YRBlia1");
        seed({board});
        boards.updateLocalLeaderboard(prefix, 1, "Me", score, order);

        SaveFile nextRun(folder.path(), watch);
        const auto rows = LocalBoards(nextRun).rows(prefix, 1);
        const auto found = std::ranges::find(rows, BoardRow{"Me", score});
        // The distance from the front counts from 0 and ranks from 1; 0 is left to mean not found.
        EXPECT_EQ(found == rows.end() ? 0 : found - rows.begin() + 1, rank) << score;
        // A board grows by one row until it has 20.
        EXPECT_EQ(rows.size(), std::min<std::size_t>(board.size() + 1, 20));
    }
}

TEST_F(Boards, ANewScoreKeepsWhatTheGameDoesNotKnowOfTheOtherRows) {
    // "later" stands for a field the game has no knowledge of; it must survive when 7 is put
    // between 9 and 5.
    folder.write("savedData.json", R"({"ldb_YRBlia1": [{"name": "Ann", "score": 9, "later": {"a": 1}},
        {"name": "Bo", "score": 5}]})");
    boards.updateLocalLeaderboard(prefix, 1, "Me", 7, ScoreOrder::large);
    EXPECT_EQ(SaveFile(folder.path(), watch).getSaveValue("ldb_YRBlia1"), nlohmann::json::parse(R"([
        {"name": "Ann", "score": 9, "later": {"a": 1}}, {"name": "Me", "score": 7}, {"name": "Bo", "score": 5}])"));
}

TEST_F(Boards, ANameIsCutToItsLimitAsItIsRead) {
    folder.write("savedData.json", R"({"ldb_YRBlia1": [{"name": "ひつじのなまえはとても長い", "score": 9}],
        "unm_Ydov": "abcdefghijklmnopqrstuvwxyz"})");
    // The results fit a limit of 20 bytes that splits no character: six kana take 18 bytes and a
    // seventh would make 21, while plain letters use all 20.
    EXPECT_THAT(boards.rows(prefix, 1), ElementsAre(BoardRow{"ひつじのなま", 9}));
    EXPECT_EQ(file.typedName(AppCode::Ydov), "abcdefghijklmnopqrst");
}

TEST_F(Boards, OnlyMissingAndDamagedValuesAreReplaced) {
    folder.write("savedData.json", R"({"ldb_YRBlia1": [{"name": "Me", "score": 7}], "ldb_YRBlia2": [{"name": "Me"}],
        "ldb_YRBlia3": "x", "hscr_Ydov": "many", "hscr_Ypol": 12, "unm_Ydov": 3, "ldbid_Ydov": "YRBlia"})");
    // Board 1 is sound and keeps its 7. Board 2 lacks a score, 3 is no list and 4 is absent, so
    // these take the seeds 2, 3 and 4.
    seed({{1}, {2}, {3}, {4}});
    EXPECT_THAT(boards.rows(prefix, 1), ElementsAre(BoardRow{"Me", 7}));
    for (const int id : {2, 3, 4})
        EXPECT_THAT(boards.rows(prefix, id), ElementsAre(BoardRow{"Seed", static_cast<double>(id)}));
    EXPECT_EQ(file.bestScore(ModeCode::Ydov), 0);
    EXPECT_EQ(file.bestScore(ModeCode::Ypol), 12);
    EXPECT_EQ(file.typedName(AppCode::Ydov), std::nullopt);
    // A board's number was expected, not a text, so the choice falls back to board 1.
    EXPECT_EQ(file.chosenBoard(AppCode::Ydov), 1);
}

TEST_F(Boards, OnlyTheNumberedBoardsAreSeeded) {
    const std::vector<std::vector<double>> scores(15, std::vector<double>(20, 7));
    // Board n takes the list at n - 1. Number 16 would need a sixteenth list, but there are 15, so
    // it is passed over.
    boards.initLocalLeaderboard(std::vector{1, 15, 16}, prefix, std::vector<std::string>(20, "Seed"), scores);
    EXPECT_EQ(boards.rows(prefix, 1).size(), 20);
    EXPECT_EQ(boards.rows(prefix, 15).size(), 20);
    EXPECT_TRUE(boards.rows(prefix, 2).empty());
    EXPECT_TRUE(boards.rows(prefix, 16).empty()) << "it has no scores";
}

} // namespace
} // namespace qdl::test
