#include "app/app_table.hpp"
#include "app/command_line.hpp"
#include "app/standard_output.hpp"
#include "desktop/graphics/desktop_graphics.hpp"
#include "desktop/graphics/renderer.hpp"
#include "desktop/host/desktop_host.hpp"
#include "desktop/http/curl_transport.hpp"
#include "desktop/sdl.hpp"
#include "desktop/sound/speakers.hpp"
#include "desktop/window/main_loop.hpp"
#include "desktop/window/window.hpp"
#include "platform/platform.hpp"

#include <optional>
#include <random>

namespace qdl {
namespace {

constexpr double iconScale = 1;

int playInWindow(const LaunchOptions& options) {
    AppOptions appOptions = appOptionsOf(options);
    const AppIdentity identity = identifyApp(options.app, options.edition);

    const Console console(printLine);
    Assets assets(assetFoldersOf(options), console);
    Window window({std::string(identity.name), windowSizeOf(options, identity), options.isFullscreen});
    const Screen screen = Screen::fit(identity.orientation, window.pixelSize());
    DesktopGraphics graphics(assets, console);
    Speakers speakers(console);
    DesktopHost host(options.language);
    CurlTransport http;

    std::optional<Platform> platform;
    std::optional<const App> app;
    // The renderer loads the OpenGL driver, which takes the longest of all. Meanwhile the game starts.
    auto firstPicture = aside([&] {
        platform.emplace(Backends{console, assets, graphics, speakers, host, &http}, screen,
                         options.dataFolder.value_or(defaultDataFolder(options)), std::random_device()());
        app.emplace(*platform, std::move(appOptions));
        return startPlatform(*platform);
    });
    Renderer renderer(window.handle(), screen, graphics, console);
    DrawList first = firstPicture.get(); // Which has made the platform.
    MainLoop loop(*platform, window, std::move(first));
    platform->device.camera = [&](const std::filesystem::path& file) {
        DrawList picture;
        platform->stage.draw(picture);
        const Vec2 pixels = window.pixelSize();
        renderer.photograph(picture, {static_cast<int>(pixels.x), static_cast<int>(pixels.y)}).save(file);
    };
    window.show();
    // The first picture is the black of a fade, which needs no sheet: those of the pictures that follow are read
    // while the sound card opens, and not while the driver loads, from which they would take processor time.
    loop.run(renderer, [&](const DrawList& shown) {
        graphics.foresee(shown);
        if (const auto icon = assets.findImage(fmt::format("icons/{}.png", spelling(identity.product)), iconScale))
            window.setIcon(icon->path);
        speakers.open();
    });
    return EXIT_SUCCESS;
}

} // namespace
} // namespace qdl

int main(int count, char** arguments) {
    const std::vector<qdl::ManualFile> files = {
        {"$XDG_DATA_HOME/quendral/CODE/", "The saves of an app (-N follows CODE for a paid edition); without "
                                          "XDG_DATA_HOME, below ~/.local/share. --data-dir names another folder."},
        {"$XDG_CONFIG_HOME/quendral/settings.json",
         "The maker's ids, keys, hosts and links, if there; without XDG_CONFIG_HOME, below ~/.config."},
    };
    return qdl::runProgram({.name = "quendral",
                            .purpose = "A family of casual games.",
                            .files = files,
                            .keys = qdl::keyUses(),
                            .run = qdl::playInWindow},
                           {arguments, arguments + count});
}
