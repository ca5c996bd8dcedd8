/*
 * Builds the flying game's DataModule. data_KY picks one of two fixed editions by a build switch
 * and copies its difficulty count, purse and daily reward into the module, which points at a
 * reward table built once, on the first call. It then registers the effects under the family's
 * sound folder and works out a falling score for each made-up name of the board.
 */
#include "monkey/flying/flying_data.hpp"

#include "core/build_switches.hpp"
#include "core/family.hpp"
#include "core/reward_table.hpp"

#include <array>
#include <string>

namespace qdl {
namespace {

constexpr auto effects = std::to_array<SoundGroup>({
    {"click"},     {"bgmtest"},   {"countdown"}, {"cash"},     {"coin", 4}, {"gem"},  {"gem", 2},
    {"get_token"}, {"jump", 4},   {"hit", 2},    {"fall", 2},  {"score"},   {"dice"}, {"flippage1"},
    {"flippage2"}, {"flippageL"}, {"notice"},    {"applause"}, {"rising2"},
});

// clang-format off
constexpr std::array flyerNames{
    "Loop Louie", "Skye", "Captain Kip", "Breezy", "Nutmeg", "Wing Nut", "Juju", "Cloud Hopper", "Tango", "Poppy",
    "Rocket Ro", "Mimi", "Barnstormer", "Zephyr", "Dodo's Pal", "Kiwi", "Sunny Side", "Flap Jack", "Wheee!", "Bean",
};
// clang-format on

constexpr int firstSeedScore = 105; ///< less 5 for each row, from row 1
// The twenty names run from 100 down to 5; a twenty-first would get 0 and later ones less, so a
// longer list needs a higher first score or a smaller step.
constexpr int seedStep = 5;

// What differs between the two editions. The menu's selector cycles from 1 to `difcs`, and
// `rewardFor` has bonus rates for four difficulties, so a fifth would be paid at the first one's
// rate.
struct Edition {
    int difcs;
    Purse purse;
    Purse daily;
};

constexpr Edition paid{4, {4500, 45}, {400, 4}};
constexpr Edition free{2, {1500, 15}, {200, 2}};
constexpr Reward rateReward{Currency::token, 15};

constexpr std::array cardCoins{75, 75, 100, 100, 100, 100, 125, 125, 150, 200};
constexpr std::array bonusCoins{10, 10, 10, 10, 10, 10, 10, 10, 15, 15, 15, 15, 15, 15,
                                15, 15, 20, 20, 20, 20, 20, 25, 25, 30, 35, 40, 35, 50};
constexpr std::array bonusGems{1, 1, 1, 1, 1, 1, 1, 1, 2, 3};

/// Larger coins than the usual, and gems for tokens; its cards give gems as the usual cards give tokens.
const RewardTable& flyingRewards() {
    // A week a line.
    // clang-format off
    static const RewardTable table{
        .chart = {coins(100), coins(125), tokens(2),  coins(150), coins(200), coins(300),  tokens(5),
                  coins(125), coins(175), tokens(5),  coins(250), coins(400), coins(600),  tokens(10),
                  coins(150), coins(225), tokens(8),  coins(350), coins(600), coins(900),  tokens(16),
                  coins(175), coins(275), tokens(12), coins(450), coins(800), coins(1500), tokens(22)},
        .card = {2.0 / 9, cardCoins, usualRewards.card.tokens},
        .bonus = {0.1, bonusCoins, bonusGems},
        .tokenColor = {0.75, 0.9, 1},
        .cardTokenColor = {0.65, 0.8, 1}};
    // clang-format on
    return table;
}

} // namespace

DataModule data_KY(Platform& platform, const BuildSwitches& build) {
    // Any value but 1 gives the free edition.
    const Edition& edition = build.APP_PLUS == 1 ? paid : free;
    DataModule data{.taud = SoundTable(platform),
                    .rewards = &flyingRewards(),
                    .ldb_nm = {flyerNames.begin(), flyerNames.end()},
                    .gpdfcs = edition.difcs,
                    .startPurse = edition.purse,
                    .rwd_rate = rateReward,
                    .rwd_daily = edition.daily};
    data.taud.add(std::string(familyOf(AppCode::KY).soundFolder) + "sfx_", effects);
    // The scores go in by the order of the names, so that equal indexes belong together. The
    // reference holds only while `ldb_scr` gets no further board.
    std::vector<double>& scores = data.ldb_scr.emplace_back();
    for (int row = 1; row <= std::ssize(flyerNames); ++row)
        scores.push_back(firstSeedScore - seedStep * row);
    return data;
}

} // namespace qdl
