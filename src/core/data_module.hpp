#pragma once

#include "core/codes.hpp"
#include "core/purse.hpp"
#include "core/reward_table.hpp"
#include "core/sound_table.hpp"

#include <string>
#include <vector>

namespace qdl {

struct BuildSwitches;

/// What a family brings to the app core. `GM` takes it over for the whole run.
struct DataModule {
    SoundTable taud;
    const RewardTable* rewards = &usualRewards; ///< the daily, card and bonus rewards
    std::vector<std::string> ldb_nm;            ///< the made-up players of the local boards
    std::vector<std::vector<double>> ldb_scr;   ///< their scores on each board, best first

    // The monkey games only.
    int gpdfcs = 0;   ///< number of difficulties, which the flying game's menu steps through
    Purse startPurse; ///< what a new player owns
    Reward rwd_rate;  ///< reward for rating the app, which the flying game's menu offers
    Purse rwd_daily;  ///< daily reward
};

} // namespace qdl
