#pragma once

#include "bench/shown_program.hpp"

#include <string>
#include <string_view>

namespace qdl::bench {

/// The starts of one program.
struct StartColumn {
    std::string name;
    std::vector<StartPhases> starts;
};

/// Prints, as a Markdown table, the median of each phase of the starts of each program. The last is the bare window,
/// and the extra time is that of the one before it.
void printPhaseTable(std::string_view title, const std::vector<StartColumn>& columns);

} // namespace qdl::bench
