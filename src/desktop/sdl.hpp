#pragma once

#include <SDL.h>

#include <future>
#include <memory>
#include <string_view>

namespace qdl {

template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};

/// Owns an object of a C library, which `Release` frees.
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// Throws an Error: `what`, then the reason that SDL gives.
[[noreturn]] void throwSdlError(std::string_view what);

/// Passes on what SDL has made, or throws if it has made nothing.
template <class T>
T* made(T* object, std::string_view whatFailed) {
    if (object == nullptr)
        throwSdlError(whatFailed);
    return object;
}

/// Keeps a part of SDL running. SDL counts the users of each.
class Subsystem {
public:
    Subsystem(Uint32 flag, std::string_view whatFailed);
    ~Subsystem();
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

private:
    Uint32 flag_;
};

/// Runs `work` on a thread of its own, from which SDL may be called. SDL frees what it holds for a thread only if it
/// has started that thread itself, so this thread frees it at its end.
template <class Work>
auto aside(Work work) {
    return std::async(std::launch::async, [work = std::move(work)]() mutable {
        const struct CleanUp {
            ~CleanUp() { SDL_TLSCleanup(); }
        } cleanUp;
        return work();
    });
}

} // namespace qdl
