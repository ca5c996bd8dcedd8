#pragma once

#include "fakes/printers.hpp"
#include "platform/audio/mixer.hpp"
#include "platform/platform.hpp"
#include "platform/storage/scratch_folder.hpp"

namespace qdl::test {

/// A scratch folder whose files are written and read by name.
class TemporaryFolder : public ScratchFolder {
public:
    void write(const std::string& name, std::string_view content) const;
    std::string read(const std::string& name) const;
};

/// Every character is half as wide as the font is high.
struct FakeGraphics : Graphics {
    std::vector<std::filesystem::path> images;

    TextureId image(const std::filesystem::path& file, std::optional<unsigned> colorKey) override;
    std::optional<double> advance(Typeface, char32_t) override { return 0.5; }
    Glyph glyph(Typeface, char32_t, int, int) override { return {}; }
};

/// Every sound lasts half a second.
struct FakeMixer : Mixer {
    std::optional<Millis> play(int, const std::filesystem::path&, bool) override { return 500ms; }
    void stop(int) override {}
    void setVolume(int, double) override {}
    void setPaused(bool) override {}
};

struct FakeHost : Host {
    DeviceInfo device;
    Date date{2026, 3, 1, 10};
    bool offline = false;
    std::vector<std::string> launched;
    std::string clipboard;

    const DeviceInfo& info() const override { return device; }
    Date localDate() const override { return date; }
    std::int64_t unixTime() const override { return 1772359200; }
    bool launch(const std::string& link) override { return launched.push_back(link), true; }
    void setClipboard(const std::string& text) override { clipboard = text; }
    bool isOffline() const override { return offline; }
    bool hasVideo() const override { return true; }
    bool canConnect(const std::string&, int, Millis) override { return !offline; }
};

/// Keeps every request, and answers it at once with what `peer` says.
struct FakeTransport : HttpTransport {
    std::vector<HttpRequest> requests;
    std::function<HttpResponse(const HttpRequest&)> peer = [](const HttpRequest&) { return HttpResponse{200}; };

    std::unique_ptr<HttpTransfer> start(HttpRequest request) override;
};

/// The baked assets beside the test program.
std::filesystem::path bakedAssets();

/// A platform on fake back ends. Files written to `files` are assets, in front of the baked ones.
struct FakePlatform {
    explicit FakePlatform(Orientation orientation = Orientation::landscape);

    void frames(int count);
    void wait(Millis time);
    void tap(Vec2 position);

    TemporaryFolder files;
    TemporaryFolder data;
    std::vector<std::string> lines;
    Console console{[this](std::string_view line) { lines.emplace_back(line); }};
    Assets assets{{files.path(), bakedAssets()}, console};
    FakeGraphics graphics;
    FakeMixer mixer;
    FakeHost host;
    FakeTransport transport;
    Platform platform;
    Handle<Group> root = platform.stage.root();
};

} // namespace qdl::test
