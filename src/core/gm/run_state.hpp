#pragma once

// The parts of GM in which scenes and services leave state for each other. None of it is saved.

#include "core/codes.hpp"
#include "core/play_request.hpp"
#include "core/purse.hpp"
#include "platform/device/device.hpp"
#include "platform/widgets/text_field.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qdl {

enum class ResumeType : std::uint8_t { countdown, immediate };

struct GameFlags {
    bool playing = false;                       ///< from the start of play until the play scene is destroyed
    bool pausing = false;                       ///< the world stands still; also behind the tutorial layer
    bool resuming = false;                      ///< a resume was ordered; the frame loop clears it
    bool isNoPauseModeON = false;               ///< a pause does not freeze the world (arcade games)
    bool lvdone = false;                        ///< the level is cleared, failed or over
    ResumeType rsmtype = ResumeType::countdown; ///< how play goes on after a pause

    // Requests to the scene UI's poll, which acts once and clears them.
    bool doShowPause = false;
    bool doShowClear = false;
    bool doShowFail = false;
};

enum class SceneKind : std::uint8_t { menu, gp, govr, ldb, shop };
enum class UiMode : std::uint8_t { menu, play };
enum class Music : std::uint8_t { none, menu, gp, acd, trans };
enum class BoardKind : std::uint8_t { online, local };
enum class PadDirection : std::uint8_t { U, D, L, R };

/// The button of a message that was pressed, from 1. Whoever acts on it resets it.
using MessageTrigger = std::optional<int>;

struct UiState {
    std::string gpscene;                 ///< name of the scene shown last
    SceneKind cur_scn = SceneKind::menu; ///< its kind; the sheep and rabbit play scenes also say `menu`

    bool ads_show = false; ///< the promotion panel is open
    bool hlpshow = false;  ///< the help panel is open
    bool stnshow = false;  ///< the settings panel is open
    bool crdshow = false;  ///< the credits panel is open

    bool mscmute = false;           ///< music is muted
    bool sfxmute = false;           ///< effects are muted
    Music bgmplaying = Music::none; ///< what channel 1 plays

    int uipasox = 0;          ///< offset of the pause button, points
    int uipasoy = 0;          ///< 32 in modes with a top banner
    std::string txtpas;       ///< label of the pause menu
    std::string tutmode;      ///< title of the tutorial layer and the help panel
    std::string tuttext;      ///< the tutorial's hint
    std::string tutdtl;       ///< the help panel's text
    Handle<TextField> txtfld; ///< the menu's name field, which overlays hide; false once its scene is gone
    std::optional<PadDirection> ctrl_single; ///< last direction of the button pad
    std::function<void(Vec2 force)> rmo;     ///< pushes the body that the actions `r` and `l` steer, if any

    MessageTrigger trgMSG_NotifON;   ///< answer to the reminder question
    MessageTrigger trgMSG_VidAdReq;  ///< answer to the video offer
    MessageTrigger trgMSG_VidAdDone; ///< answer to the thanks after a video

    BoardKind ldb_menutype = BoardKind::online; ///< what the leaderboard scene shows
    bool showrate = false;                      ///< the flying game's menu is to offer the reward for rating
    int bgwld = 1;                              ///< world of the monkey backgrounds, for their menus and play
};

struct PlayerState {
    std::string usr_dnm;                    ///< default name in the language in force
    std::string usr_name;                   ///< the name as typed, or the default name
    std::string user_name;                  ///< the save box's `username` as it was at start, which a name edit keeps
    Purse cur_currency;                     ///< the live purse; the saved one is `saveBox.purse()`
    int gplays = 0;                         ///< games played in this run
    std::optional<Notification> launchArgs; ///< the notification that opened the app
};

/// A game that the menu starts by itself when it is entered next.
struct QuickStart {
    std::optional<ModeCode> AQStartMode; ///< none: a random unlocked mode
    std::optional<int> AQStartLevel;     ///< none: a random unlocked level

    bool operator==(const QuickStart&) const = default;
};

/// The level that the menu chose, as it hands it on: the play scene plays `playRequest`, and the fields beside it
/// are the same level under the names that the rules of the menus and the overlays use. Numbers count from 1.
struct LevelChoice {
    std::optional<QuickStart> quickStart;

    int indexLevel = 1;      ///< level within the mode
    int indexMap = 1;        ///< level within its theme
    int indexBaseMap = 1;    ///< base map of a combined level
    int indexTheme = 1;      ///< the rabbit menu's theme, as it hands it on; play reads its request's
    int nThemeLevels = 0;    ///< the rabbit menu's run of "next"; the clear overlay reads its mode's row
    int Theme_Available = 4; ///< themes that can be chosen

    MapKind MapType = MapKind::onepiece;      ///< as the menu chose it; play reads its request's
    MapKind LevelMapType = MapKind::onepiece; ///< as `setMap` was told; play reads its request's map
    std::string mapPath;                      ///< folder of the maps
    std::string mapNext;                      ///< file of the level to load; play loads its request's map
    std::string arcadeNext;                   ///< file of the arcade room; play loads its request's
    PlayRequest playRequest;                  ///< what the play scene plays next, and again on a retry

    std::map<ModeCode, std::array<int, 3>> tModeStars; ///< scores that earn one, two and three stars
    std::vector<int> LevelGot;                         ///< unlocked levels of the mode being chosen
    std::vector<int> ThemeLevelGot;                    ///< those of the theme being shown
};

struct ArcadeChoice {
    static constexpr int arcadePrice = 5; ///< tokens

    bool isArcadeON = false;              ///< an arcade game is being played
    ModeCode ArcadeMode = ModeCode::ASlt; ///< the next or current game
    int ArcadeTheme = 1;
    int indexArcadeMap = 1;            ///< its room
    int curIncident = 1;               ///< its scripted incident, 1 to 6
    std::vector<std::string> incdname; ///< the incidents' names
};

} // namespace qdl
