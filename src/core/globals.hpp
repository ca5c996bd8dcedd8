#pragma once

#include "core/codes.hpp"
#include "core/language.hpp"

#include <cstdint>

namespace qdl {

/// Which way a score is better.
enum class ScoreOrder : std::uint8_t { large, small };

/// The theme, 1 to 4, of each of the three tile sheets.
struct TileThemes {
    int world = 1;
    int props = 1;
    int items = 1;

    bool operator==(const TileThemes&) const = default;
};

/// The hand-over globals: what the menu, the play scene and the game-over screen leave for each other.
struct Globals {
    Language lng = Language::en; ///< the language in force

    // Set by the menu. Both modes start as the app's own mode, in a master app as its first; a family without modes
    // leaves them as they are here, and reads neither.
    AppCode gamemaster = AppCode::YRBlia;   ///< the master app of the running family
    ModeCode gamemode = ModeCode::Ypol;     ///< the mode being chosen or played; `Arcade` during an arcade game
    ModeCode prevGamemode = ModeCode::Ypol; ///< the mode to go back to after an arcade game
    int lldbid = 1;                         ///< the mode's local board, from 1
    TileThemes tileSet;
    int hscore = 0; ///< the mode's best score

    // The result of the last game.
    int score = 0;
    ScoreOrder scoreorder = ScoreOrder::large;
    int coinGot = 0;  ///< coins picked up and not yet paid out
    int tokenGot = 0; ///< tokens picked up and not yet paid out
    int gptimer = 0;  ///< whole seconds played

    bool Ads_VideoCompleted = false; ///< a rewarded video was watched to its end; the scene UI's poll clears it
};

} // namespace qdl
