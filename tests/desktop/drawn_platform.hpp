#pragma once

#include "desktop/graphics/darkroom.hpp"
#include "desktop/graphics/desktop_graphics.hpp"
#include "fakes/fake_platform.hpp"

namespace qdl::test {

/// A landscape platform that really draws. Files written to `files` are assets, in front of the baked ones.
struct DrawnPlatform {
    explicit DrawnPlatform(Vec2 size = {480, 320}) : pixels(size) {}

    Bitmap photograph() { return photograph(pixels); }
    Bitmap photograph(Vec2 size) {
        if (!darkroom)
            darkroom.emplace(platform.stage, graphics, console);
        return darkroom->photograph(size);
    }

    Vec2 pixels;
    TemporaryFolder files;
    std::vector<std::string> lines;
    Console console{[this](std::string_view line) { lines.emplace_back(line); }};
    Assets assets{{files.path(), bakedAssets()}, console};
    DesktopGraphics graphics{assets, console};
    FakeMixer mixer;
    FakeHost host;
    Platform platform{
        {console, assets, graphics, mixer, host}, Screen::fit(Orientation::landscape, pixels), files.path(), 1};
    Handle<Group> root = platform.stage.root();
    std::optional<Darkroom> darkroom;
};

/// The largest difference in any colour channel.
inline int distance(SDL_Color a, SDL_Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

/// The number of pixels that differ by more than `tolerance`.
inline int differences(const Bitmap& a, const Bitmap& b, int tolerance = 0) {
    int count = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            count += distance(a.at(x, y), b.at(x, y)) > tolerance ? 1 : 0;
    return count;
}

} // namespace qdl::test
