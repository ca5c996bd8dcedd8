// Preloaded into a program, this times its start and writes the times to descriptor 3 once the program has shown its
// first picture: one line of five moments on the monotonic clock, in nanoseconds, each on its own.
//   main      `main` is called: the libraries are loaded and set up.
//   driver    The OpenGL driver begins to load; 0 if it never does.
//   renderer  The last SDL_CreateRenderer before the first picture has returned.
//   drawn     The first SDL_RenderPresent is called: what is before it made textures and drew.
//   shown     That SDL_RenderPresent has returned.

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <ctime>
#include <string_view>

struct SDL_Renderer;
struct SDL_Window;

namespace {

using Main = int (*)(int, char**, char**);
using StartMain = int (*)(Main, int, char**, void (*)(), void (*)(), void (*)(), void*);

std::int64_t now() {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    constexpr std::int64_t nanosecondsInSecond = 1'000'000'000;
    return time.tv_sec * nanosecondsInSecond + time.tv_nsec;
}

template <typename Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

std::atomic<std::int64_t> mainTime;
std::atomic<std::int64_t> driverTime;
std::atomic<std::int64_t> rendererTime;
Main realMain = nullptr;

int timedMain(int count, char** arguments, char** environment) {
    mainTime = now();
    return realMain(count, arguments, environment);
}

/// The OpenGL libraries of X11 and Wayland, as SDL opens them.
bool isDriver(std::string_view file) {
    const std::string_view name = file.substr(file.rfind('/') + 1);
    return name.starts_with("libGL.") || name.starts_with("libGLX") || name.starts_with("libEGL");
}

} // namespace

extern "C" int __libc_start_main(Main main, int count, char** arguments, void (*init)(), void (*finish)(),
                                 void (*linkerFinish)(), void* stackEnd) {
    realMain = main;
    static const auto start = next<StartMain>("__libc_start_main");
    return start(timedMain, count, arguments, init, finish, linkerFinish, stackEnd);
}

extern "C" void* dlopen(const char* file, int flags) {
    if (file != nullptr && isDriver(file)) {
        std::int64_t none = 0;
        driverTime.compare_exchange_strong(none, now());
    }
    static const auto open = next<void* (*)(const char*, int)>("dlopen");
    return open(file, flags);
}

extern "C" SDL_Renderer* SDL_CreateRenderer(SDL_Window* window, int index, std::uint32_t flags) {
    static const auto create = next<SDL_Renderer* (*)(SDL_Window*, int, std::uint32_t)>("SDL_CreateRenderer");
    SDL_Renderer* renderer = create(window, index, flags);
    rendererTime = now();
    return renderer;
}

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    constexpr int reportDescriptor = 3;
    static const auto present = next<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
    const std::int64_t drawn = now();
    present(renderer);
    static std::atomic_flag isReported;
    if (isReported.test_and_set())
        return;
    char line[128];
    const int length = std::snprintf(line, sizeof line, "%" PRId64 " %" PRId64 " %" PRId64 " %" PRId64 " %" PRId64 "\n",
                                     mainTime.load(), driverTime.load(), rendererTime.load(), drawn, now());
    [[maybe_unused]] const auto written = write(reportDescriptor, line, static_cast<std::size_t>(length));
}
