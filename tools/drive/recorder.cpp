/*
 * Builds a replayable script, writing the frames between commands as `frames N`.
 */
#include "drive/recorder.hpp"

#include <fmt/format.h>

namespace qdl::drive {
namespace {

std::string framesBetween(long from, long to) {
    return to > from ? fmt::format("frames {}\n", to - from) : "";
}

} // namespace

void Recorder::add(long start, std::string_view command, long end) {
    // Frames a command took itself are not written, as replaying it takes them again. After one
    // that ended at 12, a start at 15 gives `frames 3`.
    commands_ += framesBetween(end_, start);
    commands_.append(command).append("\n");
    end_ = end;
}

std::string Recorder::text(long frame) const {
    return fmt::format("# quendral-drive {}\n{}{}", options_, commands_, framesBetween(end_, frame));
}

} // namespace qdl::drive
