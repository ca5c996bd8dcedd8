#pragma once

// Watches this process's saves from outside the game, at the system calls that make a save, and can kill the
// process inside any step of one. It takes the place of the C library's `fsync` and `rename` in quendral-kill.

#include <cstdint>
#include <optional>

namespace qdl::kill {

/// Where inside a save the process dies.
enum class Moment : std::uint8_t {
    beforeFileSync,  ///< The draft is written but may still be only in memory.
    afterFileSync,   ///< The draft is whole on the disk; the old file is still in place.
    afterRename,     ///< The new file is in place, but the folder is not yet synced.
    afterFolderSync, ///< The save is done.
};

struct KillSwitch {
    Moment moment;
    int save; ///< Counts from 1, over all the files that this process saves.
};

/// From now on each file that a save puts in place is told to `pipe` as its path, a newline, its length in bytes, a
/// newline and its content. The process dies by SIGKILL at `killSwitch`, after telling what it has put in place.
void arm(int pipe, std::optional<KillSwitch> killSwitch);

} // namespace qdl::kill
