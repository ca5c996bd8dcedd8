#pragma once

#include "core/purse.hpp"

#include <optional>
#include <vector>

namespace qdl {

struct OwnKeys;

/// The flying game's catalogue as saved: per part slot and item, whether it is owned; none where the save is silent.
using PartFlags = std::vector<std::vector<std::optional<bool>>>;

/// What the flying game keeps at the top of the save box.
struct FlyingKeys {
    int cur_wld = 1; ///< world
    /// Item per part slot, the sixth the world; 0 where the save holds no whole number. The game checks each.
    std::vector<int> cur_chrset;
    PartFlags cur_cprtset;
    int cur_diffc = 1;      ///< difficulty
    Purse cur_currency;     ///< coins and gems
    int r_hiscore = 0;      ///< best score
    int r_ttlscr = 0;       ///< sum of all scores
    int r_ttlearncoins = 0; ///< coins earned in all
    int r_ttlearngems = 0;  ///< gems earned in all
};

/// Their keys, which the flying game's row names.
extern const OwnKeys flyingKeys;

} // namespace qdl
