/*
 * Defines `fsync` and `rename` in place of the C library's, so that a process can be killed at a
 * chosen moment of saving. Until `arm` is given a pipe, both just pass the call on. After that
 * they count the calls, report each successful rename of a draft through the pipe, and let `dieAt`
 * compare the count with the kill switch.
 */
#include "kill/kill_switch.hpp"

#include <dlfcn.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string_view>

namespace qdl::kill {
namespace {

/// One process is watched, from its fork to its death, so its state is the process's own.
struct Watch {
    // Negative while the process is not armed.
    int pipe = -1;
    std::optional<KillSwitch> killSwitch;
    int fileSyncs = 0;
    int renames = 0;
    int folderSyncs = 0;
};

Watch& watch() {
    static Watch theWatch;
    return theWatch;
}

template <typename Function>
Function* real(const char* name) {
    // `RTLD_NEXT` skips the definitions here; otherwise the replacements would find and call
    // themselves.
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

void dieAt(Moment moment, int count) {
    const auto& killSwitch = watch().killSwitch;
    // Counts start at 1, so a `save` of 2 means the second. SIGKILL cannot be caught, so no
    // destructor or exit handler runs.
    if (killSwitch && killSwitch->moment == moment && killSwitch->save == count)
        ::raise(SIGKILL);
}

void sendAll(std::string_view bytes) {
    while (!bytes.empty()) {
        // A pipe may take only part of the bytes, so the rest is sent in further rounds.
        const auto written = ::write(watch().pipe, bytes.data(), bytes.size());
        if (written <= 0)
            return;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

std::string contentOf(const char* path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(content).str();
}

bool isDraft(std::string_view path) {
    return path.ends_with(".tmp");
}

bool isFolder(int descriptor) {
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

void arm(int pipe, std::optional<KillSwitch> killSwitch) {
    // Assigning a whole new `Watch` also sets the counts back to 0.
    watch() = {.pipe = pipe, .killSwitch = killSwitch};
}

} // namespace qdl::kill

using qdl::kill::Moment;
using qdl::kill::watch;

extern "C" int fsync(int descriptor) {
    static auto* const sync = qdl::kill::real<int(int)>("fsync");
    if (watch().pipe < 0)
        return sync(descriptor);
    if (qdl::kill::isFolder(descriptor)) {
        const int result = sync(descriptor);
        qdl::kill::dieAt(Moment::afterFolderSync, ++watch().folderSyncs);
        return result;
    }
    qdl::kill::dieAt(Moment::beforeFileSync, ++watch().fileSyncs);
    const int result = sync(descriptor);
    // Uses the count raised before the sync, so both moments of one sync have the same number.
    qdl::kill::dieAt(Moment::afterFileSync, watch().fileSyncs);
    return result;
}

extern "C" int rename(const char* from, const char* to) noexcept {
    static auto* const move = qdl::kill::real<int(const char*, const char*)>("rename");
    if (watch().pipe < 0 || !qdl::kill::isDraft(from))
        return move(from, to);
    // Read before the move, after which the draft's path no longer exists.
    const std::string content = qdl::kill::contentOf(from);
    const int result = move(from, to);
    if (result == 0)
        qdl::kill::sendAll(fmt::format("{}\n{}\n{}", to, content.size(), content));
    qdl::kill::dieAt(Moment::afterRename, ++watch().renames);
    return result;
}
