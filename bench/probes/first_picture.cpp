// Preloaded into a program, this writes a byte to descriptor 3 once the program has shown its first picture.

#include <dlfcn.h>
#include <unistd.h>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    constexpr int reportDescriptor = 3;
    static const auto present = reinterpret_cast<void (*)(SDL_Renderer*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    present(renderer);
    [[maybe_unused]] static const auto reportedOnce = write(reportDescriptor, "!", 1);
}
