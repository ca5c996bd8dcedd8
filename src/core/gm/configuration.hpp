#pragma once

// The parts of GM that say what this app looks like and is called. Start-up fills them; only `udtLocaleData`
// and the fields marked as changing are written later.

#include "core/gm/run_state.hpp"
#include "core/purse.hpp"
#include "platform/base/color.hpp"
#include "platform/display/graphics.hpp"
#include "platform/display/screen.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace qdl {

struct AppConfig {
    std::string appname; ///< display name
    std::string version;
    std::string APPID;             ///< the app's id in this platform's store; may be empty
    std::string devenv = "device"; ///< never "simulator" on the desktop
    std::string devplf;            ///< platform name
    /// The build's `GAME_ORIENTATION`, as the settings hold it for the layouts, which ask the build.
    Orientation orient = Orientation::portrait;

    int ldb_lldbs = 0;    ///< number of local boards
    int gpdfc = 0;        ///< the flying game's difficulty; its menu changes it
    bool gpphyON = false; ///< the physics engine is paused and restarted with the game

    static constexpr std::array KYcpsf{1, 71, 1, 41, 33}; ///< frames of the flying character's parts, for its shop
};

struct SceneNames {
    std::string scnmnu;                     ///< menu
    std::string scnstt;                     ///< shop
    std::string scngp;                      ///< play scene
    std::string scngov;                     ///< game-over screen
    std::string scnldb;                     ///< local boards
    std::string scnstn = "_cls.SysStn_scn"; ///< language choice

    /// Of one of the family's own scenes.
    [[nodiscard]] const std::string& sceneName(SceneKind kind) const;
};

/// The look of the shared buttons and frames: the monkeys', the sheep's or the rabbit's.
enum class UiTheme : std::uint8_t { KDR, YRB, TVN };

/// A sheet's file is folder + sheet name + suffix + ".png".
struct ImagePaths {
    UiTheme uitheme = UiTheme::KDR;
    std::string pthim;                 ///< folder of the app's own images, such as "_imgYRBlia/"
    std::string shui;                  ///< its menu and UI sheet
    std::string shwd;                  ///< its world sheet
    std::string shgp;                  ///< its game-play sheet
    std::string pthic = "_imgCommon/"; ///< folder of the images that all apps share
    std::string cmmsh = "cmmsh";       ///< their sheet
    std::string pthit;                 ///< folder of the UI theme
    std::string thmsh;                 ///< its sheet
};

struct TextStyles {
    Font fntsys = Font::system;             ///< font of every text
    Font fntgp = Font::game;                ///< font of the flying game's scores, prices and offers
    Color sc_embtxs_black = Color::black(); ///< the usual emboss
    Color sc_embtxs_white = Color::white(); ///< the emboss of dark texts, in the flying game's menu and shop
};

/// The ids of this app's service accounts, all from the settings.
struct Accounts {
    static constexpr std::string_view loggingProvider = "flurry";
    std::string ana_curprvd{loggingProvider}; ///< analytics provider
    bool ana_enabled = true;                  ///< events are logged
    std::string ana_prvdapi;                  ///< analytics key; secret
    std::string ana_gaid;                     ///< web-analytics tracking id
    std::string ana_gaidtest;                 ///< the same for tests

    std::string Ads_Fuse_APPID;            ///< the video network's app id
    std::string Ads_Fuse_ZoneID;           ///< its zone for rewarded videos
    std::string Ads_adMob_ID_Banner;       ///< the banner network's unit for banners
    std::string Ads_adMob_ID_Interstitial; ///< its unit for full-screen ads

    std::string fbid;    ///< the social network's app id
    std::string ttkey;   ///< the microblog's OAuth consumer key; secret
    std::string ttsct;   ///< its consumer secret
    std::string ttcburl; ///< its callback link
};

struct RateTexts {
    std::string trqt;     ///< title of the request
    std::string crqt;     ///< its content
    std::string tdn;      ///< title of the thanks
    std::string cdn;      ///< its content
    std::string brate;    ///< button: rate now
    std::string blater;   ///< button: not now
    std::string bcheck;   ///< button: look again
    std::string bdone;    ///< button: finished
    std::string bthumbup; ///< button of the thanks
};

struct RateRequestState {
    int rat_req = 2;                 ///< requests so far; changes
    int rat_reqshw = 5;              ///< the dialog shows when `rat_req` is a multiple of this
    RateTexts rat_txt;               ///< in the language in force
    std::optional<Reward> rateBonus; ///< owed for rating the app; paid at the menu or on exit
    bool isRateBonusClaimed = false; ///< it was granted in this run
};

} // namespace qdl
