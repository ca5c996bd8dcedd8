/*
 * Works out an app's switches at construction from its identity, platform name and debug choices.
 */
#include "core/build_switches.hpp"

#include <utility>

namespace qdl {
namespace {

bool isIos(std::string_view platformName) {
    return platformName == iosPlatformName || platformName == "iPhone" || platformName == "iPod" ||
           platformName == "iPad";
}

} // namespace

// Members are initialised in declaration order, so PLATFORM_CURRENT must stay declared before
// PLATFORM_IOS, which reads it once platformName has been moved away.
BuildSwitches::BuildSwitches(const AppIdentity& app, std::string platformName, DebugSwitches debugSwitches)
    : identity(app), APP_MODE(app.code), APP_MASTER(app.master), APP_PLUS(app.edition),
      GAME_ORIENTATION(app.orientation), ADS_ON(app.edition == 0 || familyOf(app.master).adsInPaidEditions),
      PLATFORM_CURRENT(std::move(platformName)), PLATFORM_IOS(isIos(PLATFORM_CURRENT)), PLATFORM_ANDROID(!PLATFORM_IOS),
      debug(debugSwitches) {}

} // namespace qdl
