/*
 * Opens a library and looks up its symbols, with one shared check that turns a null address into
 * an Error.
 */
#include "platform/base/shared_library.hpp"

#include "platform/base/error.hpp"

#include <dlfcn.h>

#include <string>

namespace qdl {
namespace {

void* loaded(void* address, const char* name) {
    // `dlerror` tells of the latest failure, so it is read before another dl call can replace it.
    if (address == nullptr)
        throw Error(std::string("cannot load ") + name + ": " + dlerror());
    return address;
}

} // namespace

SharedLibrary::SharedLibrary(const char* name) : library_(loaded(dlopen(name, RTLD_LAZY), name)) {}

SharedLibrary::Symbol SharedLibrary::find(const char* name) const {
    return {loaded(dlsym(library_, name), name)};
}

} // namespace qdl
