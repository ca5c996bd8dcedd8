#pragma once

#include "core/codes.hpp"
#include "core/debug_switches.hpp"
#include "core/family.hpp"
#include "platform/display/screen.hpp"

#include <string>
#include <string_view>

namespace qdl {

inline constexpr std::string_view iosPlatformName = "iPhone OS";
inline constexpr std::string_view androidPlatformName = "Android";

/// One edition of one app, as the table of apps gives it.
struct AppIdentity {
    AppCode code = AppCode::Ydov;
    AppCode master = AppCode::YRBlia;
    int edition = 0;
    AppCode product = AppCode::Ydov; ///< `code`, or the edition's own code where the stores sell it separately
    std::string_view name;
    std::string_view version;
    Orientation orientation = Orientation::landscape;
};

/// Which app this is, and where it runs. Fixed for the whole run.
struct BuildSwitches {
    BuildSwitches(const AppIdentity& app, std::string platformName, DebugSwitches debugSwitches = {});

    AppIdentity identity;
    AppCode APP_MODE;   ///< the app
    AppCode APP_MASTER; ///< the master app whose scenes, data module and saved progress serve it
    int APP_PLUS;       ///< edition: 0 free, 1 PINK (PLUS in the flying game), 2 BLUE
    Orientation GAME_ORIENTATION;

    bool ADS_ON;              ///< the ad broker runs
    bool ADS_AdmobON = true;  ///< its pools hold the banner and video networks
    bool ADS_VideoON = true;  ///< rewarded videos are offered
    bool Build_Amazon = true; ///< Android store links lead to the second store

    std::string PLATFORM_CURRENT; ///< the platform's name as it reports it
    bool PLATFORM_IOS;
    bool PLATFORM_ANDROID; ///< true on every platform that is not iOS, the desktop included

    DebugSwitches debug;

    const Family& family() const { return familyOf(APP_MASTER); }
    bool isPaid() const { return APP_PLUS > 0; }
    bool isMasterApp() const { return APP_MODE == APP_MASTER; }
    bool isLandscape() const { return GAME_ORIENTATION == Orientation::landscape; }
};

} // namespace qdl
