#pragma once

#include "bench/shown_program.hpp"

#include <string_view>

namespace qdl::bench {

/// Prints, as a Markdown table, the median of each phase of the starts of the game and of the bare window.
void printPhaseTable(std::string_view title, const std::vector<StartPhases>& game,
                     const std::vector<StartPhases>& bare);

} // namespace qdl::bench
