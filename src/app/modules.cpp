#include "app/modules.hpp"

#include "app/app_table.hpp"

#include <optional>

namespace qdl {
namespace {

/// A single-mode app starts with its mode, a master app with the first that its family offers. A family without
/// modes chooses none, and never reads the mode.
std::optional<ModeCode> firstMode(const BuildSwitches& build) {
    const auto offered = build.family().modes;
    if (const auto own = modeOf(build.APP_MODE))
        return own;
    return offered.empty() ? std::nullopt : std::optional(offered.front());
}

Globals initialGlobals(const BuildSwitches& build, const DeviceInfo& device) {
    Globals globals{.lng = languageForDevice(device.language), .gamemaster = build.APP_MASTER};
    if (const auto mode = firstMode(build))
        globals.gamemode = globals.prevGamemode = *mode;
    return globals;
}

} // namespace

Modules::Modules(Platform& platform, AppOptions options)
    : platform(platform), settings(std::move(options.settings)),
      build(identifyApp(options.app, options.edition), platform.device.info().platformName,
            parseDebugSwitches(options.debug)),
      familyCode(findFamilyCode(build.identity)), lock(platform.device.dataFolder(), platform.saves),
      globals(initialGlobals(build, platform.device.info())), texts(platform.assets, build.APP_MASTER, globals.lng),
      GM(build, settings, texts, familyCode.loadData(platform, build)),
      saveBox(platform.device.dataFolder(), platform.saves, build, {platform.device.localDate(), GM.startPurse}),
      saveFile(platform.device.dataFolder(), platform.saves) {}

Modules::~Modules() {
    platform.device.alertLook = nullptr; // It would outlive the context that it draws with.
    platform.scenes.clear();
}

} // namespace qdl
