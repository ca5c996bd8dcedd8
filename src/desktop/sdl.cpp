#include "desktop/sdl.hpp"

#include "platform/base/error.hpp"

#include <fmt/core.h>

namespace qdl {

void throwSdlError(std::string_view what) {
    throw Error(fmt::format("{}: {}", what, SDL_GetError()));
}

Subsystem::Subsystem(Uint32 flag, std::string_view whatFailed) : flag_(flag) {
    if (SDL_InitSubSystem(flag) != 0)
        throwSdlError(whatFailed);
}

Subsystem::~Subsystem() {
    SDL_QuitSubSystem(flag_);
}

} // namespace qdl

#ifdef __SANITIZE_ADDRESS__
/// Mesa keeps a few tables for good, which look leaked once it has been unloaded. So nothing is unloaded under the
/// sanitizer, and its reports need not be suppressed.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

/// SDL looks for a session bus, and the bus library loses a buffer when there is a display but no bus.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
