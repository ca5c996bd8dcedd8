#pragma once

#include <cstdio>
#include <string_view>

namespace qdl {

/// Flushed, since another program may be waiting for it.
inline void printLine(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace qdl
