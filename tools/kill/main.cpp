/*
 * Plays a killing outing for each seed of a range, and prints how the sittings ended and how many
 * faults were found. The exit status tells success, faults and wrong arguments apart.
 */
#include "kill/killing_round.hpp"
#include "platform/base/parse_number.hpp"

#include <fmt/core.h>

#include <cstdlib>
#include <map>
#include <string_view>

namespace {

constexpr std::string_view usage = R"(usage: quendral-kill FIRST LAST [SITTINGS]
Plays one outing for each seed from FIRST to LAST, in SITTINGS runs of the app on the same saves (12 by default).
Each run is killed at a random frame or inside a step of one of its saves, or exits. Fails if a file does not hold
what its last save put there, or progress went back.)";

constexpr int defaultSittings = 12;

} // namespace

int main(int count, char** arguments) {
    using namespace qdl;
    const auto first = count >= 3 ? toNumber<std::uint32_t>(arguments[1]) : std::nullopt;
    const auto last = count >= 3 ? toNumber<std::uint32_t>(arguments[2]) : std::nullopt;
    // `count` includes the program's name, so 4 means that SITTINGS was given. A text that is no
    // number leaves its optional empty, and the check below refuses it together with missing seeds
    // and surplus arguments.
    const auto sittings = count == 4 ? toNumber<int>(arguments[3]) : std::optional(defaultSittings);
    if (!first || !last || *first > *last || !sittings || *sittings < 1 || count > 4) {
        fmt::print(stderr, "{}\n", usage);
        return 2;
    }
    int faults = 0;
    std::map<std::string_view, int> endings;
    for (std::uint32_t seed = *first; seed <= *last; ++seed)
        faults += kill::playKillingOuting(seed, *sittings, endings);
    fmt::print("sittings:");
    for (const auto& [ending, count] : endings)
        fmt::print(" {} {};", ending, count);
    fmt::print("\nfaults: {}\n", faults);
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
