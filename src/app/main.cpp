#include "app/app_table.hpp"
#include "app/command_line.hpp"
#include "app/standard_output.hpp"
#include "desktop/graphics/desktop_graphics.hpp"
#include "desktop/graphics/renderer.hpp"
#include "desktop/host/desktop_host.hpp"
#include "desktop/http/curl_transport.hpp"
#include "desktop/sound/speakers.hpp"
#include "desktop/window/main_loop.hpp"
#include "desktop/window/window.hpp"
#include "platform/platform.hpp"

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
    const auto mixer = openSpeakers(console);
    DesktopHost host(options.language);
    CurlTransport http;

    Platform platform({console, assets, graphics, *mixer, host, &http}, screen,
                      options.dataFolder.value_or(defaultDataFolder(options)), std::random_device()());
    const App app(platform, std::move(appOptions));
    MainLoop loop(platform, window);
    // The sheets of the first picture are read while the renderer loads its driver.
    graphics.foresee(loop.start());
    Renderer renderer(window.handle(), screen, graphics, console);
    platform.device.camera = [&](const std::filesystem::path& file) {
        DrawList picture;
        platform.stage.draw(picture);
        const Vec2 pixels = window.pixelSize();
        renderer.photograph(picture, {static_cast<int>(pixels.x), static_cast<int>(pixels.y)}).save(file);
    };
    if (const auto icon = assets.findImage(fmt::format("icons/{}.png", spelling(identity.product)), iconScale))
        window.setIcon(icon->path);
    window.show();
    loop.run(renderer);
    return EXIT_SUCCESS;
}

} // namespace
} // namespace qdl

int main(int count, char** arguments) {
    return qdl::runProgram(
        {.name = "quendral", .purpose = "A family of casual games.", .keys = qdl::keyUses(), .run = qdl::playInWindow},
        {arguments, arguments + count});
}
