/*
 * Loads libcurl at run time and looks up its functions by name, turning a failure of either into
 * an Error with the loader's reason.
 */
#include "desktop/http/libcurl.hpp"

#include "platform/base/error.hpp"

#include <dlfcn.h>

#include <string>

namespace qdl {
namespace {

void* loaded(void* address) {
    if (address == nullptr)
        throw Error(std::string("cannot load libcurl: ") + dlerror());
    return address;
}

} // namespace

Libcurl::Libcurl() : library_(loaded(dlopen("libcurl.so.4", RTLD_LAZY))) {}

Libcurl::Symbol Libcurl::find(const char* name) const {
    return {loaded(dlsym(library_, name))};
}

} // namespace qdl
