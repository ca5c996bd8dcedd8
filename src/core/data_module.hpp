#pragma once

#include "core/codes.hpp"
#include "core/purse.hpp"
#include "core/sound_table.hpp"

#include <map>
#include <string>
#include <vector>

namespace qdl {

/// The catalogue numbers of a master app and its modes.
struct ModeNumbers {
    int master = 0;
    std::map<ModeCode, int> modes;
};

/// What a family brings to the app core. `GM` takes it over for the whole run.
struct DataModule {
    SoundTable taud;
    std::vector<std::string> ldb_nm;          ///< the made-up players of the local boards
    std::vector<std::vector<double>> ldb_scr; ///< their scores on each board, best first
    ModeNumbers gpmodID;                      ///< no screen shows them so far

    // The monkey games only.
    int gpdfcs = 0;   ///< number of difficulties
    Purse startPurse; ///< what a new player owns
    Reward rwd_rate;  ///< reward for rating the app
    Purse rwd_daily;  ///< daily reward
};

} // namespace qdl
