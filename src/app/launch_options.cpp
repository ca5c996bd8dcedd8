/*
 * Turns the parsed command line and the user's environment into what the game starts with: app
 * options, window size, asset folders and the places of saves and settings. playInWindow() calls
 * appOptionsOf() first, so a bad choice ends the run before a window opens. The folder functions
 * only work out paths and create nothing.
 */
#include "app/launch_options.hpp"

#include "app/app_table.hpp"
#include "app/families.hpp"
#include "platform/base/error.hpp"

#include <fmt/core.h>

#include <cstdlib>

namespace qdl {
namespace {

namespace fs = std::filesystem;

constexpr double defaultZoom = 2;

/// Our own folder below the one that `variable` names, or else below `fallback` in the home folder.
fs::path userFolder(const char* variable, const char* fallback) {
    const char* chosen = std::getenv(variable);
    // An unset or relative value is passed over in favour of the home folder.
    if (chosen != nullptr && fs::path(chosen).is_absolute())
        return fs::path(chosen) / "quendral";
    const char* home = std::getenv("HOME");
    return fs::path(home != nullptr ? home : ".") / fallback / "quendral";
}

} // namespace

AppOptions appOptionsOf(const LaunchOptions& options) {
    // The app would find these faults too, but only once its window is open.
    std::ignore = findFamilyCode(identifyApp(options.app, options.edition));
    std::ignore = parseDebugSwitches(options.debug);
    return {options.app, options.edition, options.debug,
            options.settingsFile ? loadSettings(*options.settingsFile) : Settings()};
}

Vec2 windowSizeOf(const LaunchOptions& options, const AppIdentity& app) {
    return options.size.value_or(Screen::contentSize(app.orientation) * defaultZoom);
}

std::vector<fs::path> assetFoldersOf(const LaunchOptions& options) {
    // Found from the program's own place: /opt/q/bin/quendral gives /opt/q/share/quendral. It must
    // exist even if the options name an asset folder.
    const fs::path baked = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/quendral";
    if (!fs::is_directory(baked))
        throw Error(fmt::format("the game's assets are not in {}", baked.string()));
    if (options.assetFolder)
        return {*options.assetFolder, baked};
    return {baked};
}

fs::path defaultDataFolder(const LaunchOptions& options) {
    // Edition 0 of Ydov saves in Ydov and edition 2 in Ydov-2, so the two keep separate progress.
    const std::string name = options.edition > 0 ? fmt::format("{}-{}", options.app, options.edition) : options.app;
    return userFolder("XDG_DATA_HOME", ".local/share") / name;
}

std::optional<fs::path> defaultSettingsFile() {
    const fs::path file = userFolder("XDG_CONFIG_HOME", ".config") / "settings.json";
    // Passing an error code makes a folder that cannot be searched count as no settings file
    // instead of throwing.
    std::error_code unreadable;
    return fs::exists(file, unreadable) ? std::optional(file) : std::nullopt;
}

} // namespace qdl
