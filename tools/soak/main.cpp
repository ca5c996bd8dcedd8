/*
 * Plays random outings within this process; a fault ends its outing, and the round goes on with
 * the next seed. One tally runs through the whole round, and its count of frames decides when an
 * outing is over. The sittings of an outing share a scratch folder and a generator, so each start
 * of the app meets what the earlier ones saved.
 */
#include "app/standard_output.hpp"
#include "platform/base/parse_number.hpp"
#include "platform/platform.hpp"
#include "platform/storage/scratch_folder.hpp"
#include "soak/outing.hpp"
#include "soak/sitting.hpp"
#include "soak/tally.hpp"

namespace qdl::soak {
namespace {

constexpr std::string_view usage = R"(usage: quendral-soak FIRST LAST [--trace]
Plays the apps at random, one outing for each seed from FIRST to LAST, and fails if it finds a fault.
--trace prints every move and console line.)";

constexpr long outingFrames = 6000; ///< At least; the last sitting is played out.
constexpr int longSitting = 6000;
constexpr int shortSitting = 60; ///< It ends while the app is still starting.

void playSitting(Sitting& sitting, Random& whim) {
    sitting.play(whim.upTo(whim.oneIn(8) ? shortSitting : longSitting));
    if (whim.oneIn(2))
        sitting.loseInterest();
    if (!whim.oneIn(3))
        sitting.findWayOn();
    // In the other half the sitting is simply destroyed, and the next one starts from whatever was
    // saved by then.
    if (whim.oneIn(2))
        sitting.driver().exit();
}

void playOuting(std::uint64_t seed, Tally& tally, const Console::Sink& trace) {
    const ScratchFolder saves;
    Random whim(seed);
    Outing outing = planOuting(seed, whim);
    outing.launch.dataFolder = saves.path();
    printLine(fmt::format("seed {}: {}", seed, describe(outing)));

    // The tally is not reset between outings, so the end is relative: an outing that begins at
    // 13000 counted frames goes on to at least 19000.
    for (const long end = tally.frames + outingFrames; tally.frames < end;) {
        Sitting sitting(outing, whim, tally, trace);
        playSitting(sitting, whim);
        outing.gift.reset();
        // The player may have changed the date; the next start goes on from there.
        outing.simulation.date = sitting.driver().platform().device.localDate();
        outing.simulation.seed = static_cast<std::uint64_t>(whim.upTo(1'000'000));
    }
}

/// Returns the number of outings that found a fault.
int playRound(std::uint64_t first, std::uint64_t last, const Console::Sink& trace) {
    Tally tally;
    int faults = 0;
    // The seeds come from 32-bit numbers, so in 64 bits `seed` can pass even the largest `last`,
    // and the loop ends.
    for (std::uint64_t seed = first; seed <= last; ++seed) {
        try {
            playOuting(seed, tally, trace);
        } catch (const std::exception& fault) {
            printLine(fmt::format("FAULT with seed {}: {}", seed, fault.what()));
            ++faults;
        }
    }
    printLine(fmt::format("{}\nfaults: {}", describe(tally), faults));
    return faults;
}

} // namespace
} // namespace qdl::soak

int main(int count, char** arguments) {
    using namespace qdl;
    // Any other fourth argument leaves `hasSeeds` false and leads to the usage text.
    const bool traces = count == 4 && std::string_view(arguments[3]) == "--trace";
    const bool hasSeeds = count == 3 || traces;
    const auto first = hasSeeds ? toNumber<std::uint32_t>(arguments[1]) : std::nullopt;
    const auto last = hasSeeds ? toNumber<std::uint32_t>(arguments[2]) : std::nullopt;
    if (!first || !last || *first > *last) {
        fmt::print(stderr, "{}\n", soak::usage);
        return 2;
    }
    return soak::playRound(*first, *last, traces ? printLine : Console::Sink()) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
