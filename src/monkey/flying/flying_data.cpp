#include "monkey/flying/flying_data.hpp"

#include "core/build_switches.hpp"
#include "core/family.hpp"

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
constexpr int seedStep = 5;

struct Edition {
    int difcs;
    Purse purse;
    Purse daily;
};

constexpr Edition paid{4, {4500, 45}, {400, 4}};
constexpr Edition free{2, {1500, 15}, {200, 2}};
constexpr Reward rateReward{Currency::token, 15};

} // namespace

DataModule data_KY(Platform& platform, const BuildSwitches& build) {
    const Edition& edition = build.APP_PLUS == 1 ? paid : free;
    DataModule data{.taud = SoundTable(platform),
                    .ldb_nm = {flyerNames.begin(), flyerNames.end()},
                    .gpdfcs = edition.difcs,
                    .startPurse = edition.purse,
                    .rwd_rate = rateReward,
                    .rwd_daily = edition.daily};
    data.taud.add(std::string(familyOf(AppCode::KY).soundFolder) + "sfx_", effects);
    std::vector<double>& scores = data.ldb_scr.emplace_back();
    for (int row = 1; row <= std::ssize(flyerNames); ++row)
        scores.push_back(firstSeedScore - seedStep * row);
    return data;
}

} // namespace qdl
