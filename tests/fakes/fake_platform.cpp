/*
 * Gives the tests a platform that needs no screen, sound or network, and moves it on by hand. Back
 * ends record what they are asked and answer at once; time passes only as `frames`, `wait` and
 * `tap` step the platform.
 */
#include "fake_platform.hpp"

#include <fstream>
#include <sstream>

namespace qdl::test {

void TemporaryFolder::write(const std::string& name, std::string_view content) const {
    std::filesystem::create_directories((path() / name).parent_path());
    std::ofstream(path() / name, std::ios::binary) << content;
}

std::string TemporaryFolder::read(const std::string& name) const {
    // A file that cannot be opened reads as empty text.
    std::ostringstream content;
    content << std::ifstream(path() / name, std::ios::binary).rdbuf();
    return content.str();
}

TextureId FakeGraphics::image(const std::filesystem::path& file, std::optional<unsigned> /*colorKey*/) {
    images.push_back(file);
    // Ids are places in `images` counted from 1, and a file asked for twice gets two.
    return static_cast<TextureId>(images.size());
}

std::unique_ptr<HttpTransfer> FakeTransport::start(HttpRequest request) {
    struct Answered : HttpTransfer {
        explicit Answered(HttpResponse answer) : response(std::move(answer)) {}
        std::optional<HttpResponse> takeResponse() override { return response; }
        HttpResponse response;
    };
    // The request is stored first, so `peer` already finds it in `requests`.
    return std::make_unique<Answered>(peer(requests.emplace_back(std::move(request))));
}

std::filesystem::path bakedAssets() {
    // Linux only: a program at build/bin/tests finds build/share/quendral.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/quendral";
}

FakePlatform::FakePlatform(Orientation orientation)
    : platform({console, assets, graphics, mixer, host, &transport},
               Screen::fit(orientation, Screen::contentSize(orientation) * 2), data.path(), 1) {
    platform.random.pin();
}

void FakePlatform::frames(int count) {
    for (int frame = 0; frame < count; ++frame)
        platform.step();
}

void FakePlatform::wait(Millis time) {
    // A started frame counts whole: 40 ms takes 3 steps.
    for (Millis waited = 0ms; !hasReached(waited, time); waited += frameTime)
        platform.step();
}

void FakePlatform::tap(Vec2 position) {
    for (const TouchPhase phase : {TouchPhase::began, TouchPhase::ended}) {
        // Press and release fall in separate frames.
        platform.input.touch(phase, position);
        platform.step();
    }
}

} // namespace qdl::test
