#include "app/modules.hpp"

#include "app/app_table.hpp"

namespace qdl {
namespace {

Globals initialGlobals(const BuildSwitches& build, const DeviceInfo& device) {
    const auto playable = build.family().modes;
    const ModeCode firstMode = playable.empty() ? Globals{}.gamemode : playable.front();
    const ModeCode mode = modeOf(build.APP_MODE).value_or(firstMode);
    return {.lng = languageForDevice(device.language),
            .gamemaster = build.APP_MASTER,
            .gamemode = mode,
            .prevGamemode = mode};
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
