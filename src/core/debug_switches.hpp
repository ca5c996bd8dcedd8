#pragma once

#include <span>
#include <string>

namespace qdl {

/// The debug aids. No feature switch is ever on without `DEBUG_ON`, so one test is enough.
struct DebugSwitches {
    bool DEBUG_ON = false;

    bool DEBUG_AdsInernalOnly = false;   ///< the ad broker shows house ads only
    bool DEBUG_BlueBackground = false;   ///< uncovered screen shows blue
    bool DEBUG_ClearFail = false;        ///< the scene UI shows its clear and fail buttons
    bool DEBUG_ClearSaveBox = false;     ///< start with an empty save box
    bool DEBUG_DailyRewardTest = false;  ///< the daily reward is always due
    bool DEBUG_DeleteSaveData = false;   ///< start without the JSON save file
    bool DEBUG_FirstRun = false;         ///< write the first-run keys again
    bool DEBUG_FullPurse = false;        ///< start with 10000 coins and 100 tokens
    bool DEBUG_GameOverScene = false;    ///< a level card leads straight to the game-over scene
    bool DEBUG_KeyControl = false;       ///< the arrow keys steer as they are released, and do not swipe
    bool DEBUG_ListFonts = false;        ///< start-up lists the fonts
    bool DEBUG_NoMusic = false;          ///< the play scene is silent
    bool DEBUG_NoNetworkLogin = false;   ///< no log-in to the game network
    bool DEBUG_NotificationTest = false; ///< the reminder question is always asked
    bool DEBUG_PhysicsOutlines = false;  ///< the bodies of the physics worlds are drawn over their pictures
    bool DEBUG_ScreenCapture = false;    ///< the key "s" saves a picture of the screen
    bool DEBUG_ShowFPS = false;          ///< the scene UI shows the frame rate
    bool DEBUG_UnlockLevels = false;     ///< every level is open; comes with `DEBUG_ON`
    bool DEBUG_ZeroAdsCount = false;     ///< every request for an ad shows one
};

/// Turns on `DEBUG_ON` and the named switches ("ShowFPS"; "ON" for no feature). Throws an Error on an unknown name.
DebugSwitches parseDebugSwitches(std::span<const std::string> names);

} // namespace qdl
