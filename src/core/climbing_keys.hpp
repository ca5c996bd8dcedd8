#pragma once

namespace qdl {

struct OwnKeys;

/// What the climbing game keeps at the top of the save box.
struct ClimbingKeys {
    int cur_chr = 1;      ///< character, 1 to 4
    int cur_tileO = 1;    ///< skin of the tiles to touch, 1 to 4
    int cur_tileX = 1;    ///< skin of the tiles to avoid, 1 to 4
    double hscr_cls = 10; ///< best Classic time, seconds
    int hscr_acd = 0;     ///< best Arcade score
    int hscr_zen = 0;     ///< best Zen score
    int hscr_rly = 0;     ///< best Relay score
};

/// Their keys, which the climbing game's row names.
extern const OwnKeys climbingKeys;

} // namespace qdl
