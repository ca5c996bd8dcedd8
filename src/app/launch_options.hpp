#pragma once

#include "app/app.hpp"
#include "build_settings.hpp"
#include "platform/base/geometry.hpp"

#include <optional>

namespace qdl {

struct AppIdentity;

/// What the command line says about a run, in the window or under the scripted player.
struct LaunchOptions {
    std::string app{build::defaultApp};
    int edition = build::defaultEdition;
    std::optional<Vec2> size;
    bool isFullscreen = false;
    std::optional<std::string> language;
    std::optional<std::filesystem::path> dataFolder;
    std::optional<std::filesystem::path> assetFolder; ///< Looked in before the baked assets.
    std::optional<std::filesystem::path> settingsFile;
    std::vector<std::string> debug;
};

/// Reads the settings file. Throws an Error on a bad one, and on an unknown app, edition or debug switch.
AppOptions appOptionsOf(const LaunchOptions& options);
/// Twice the content size, unless a size is given.
Vec2 windowSizeOf(const LaunchOptions& options, const AppIdentity& app);
/// In the order in which they are looked in.
std::vector<std::filesystem::path> assetFoldersOf(const LaunchOptions& options);

std::filesystem::path defaultDataFolder(const LaunchOptions& options);
/// Nothing when the user has none.
std::optional<std::filesystem::path> defaultSettingsFile();

} // namespace qdl
