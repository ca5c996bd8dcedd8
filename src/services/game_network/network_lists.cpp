/*
 * Builds the board and achievement ids for the build's family, from the settings of the product
 * that owns its network. Anything that is not iOS reads the Android ids.
 */
#include "services/game_network/network_lists.hpp"

#include "core/build_switches.hpp"
#include "core/settings.hpp"

#include <fmt/format.h>

namespace qdl {
namespace {

std::vector<std::string> idsOf(std::vector<std::string> given, std::size_t count, AppCode owner,
                               std::string_view kind) {
    // Only a wholly empty list gets ids of our own. A list that is merely short is filled up with
    // empty ids below: {"a"} for 3 places becomes "a", "", "".
    if (given.empty())
        for (std::size_t place = 1; place <= count; ++place)
            given.push_back(fmt::format("{}.{}.{}", spelling(owner), kind, place));
    given.resize(count);
    return given;
}

} // namespace

NetworkLists selectLists(const BuildSwitches& build, const Settings& settings) {
    const NetworkShape& shape = build.family().network;
    const Settings::Product product = settings.product(shape.owner);
    const Settings::NetworkIds& given = build.PLATFORM_IOS ? product.iosNetwork : product.androidNetwork;

    NetworkLists lists{.boards = idsOf(given.boards, shape.boards, shape.owner, "board")};
    // `idsOf` returns exactly as many ids as there are requirements, which keeps the shared index
    // below in range.
    const auto ids = idsOf(given.achievements, shape.requirements.size(), shape.owner, "achievement");
    for (std::size_t index = 0; index < ids.size(); ++index)
        lists.achievements.push_back({ids[index], shape.requirements[index]});
    if (shape.countsPlays && (build.PLATFORM_IOS || build.PLATFORM_CURRENT == androidPlatformName))
        lists.allPlaysBoard = given.allPlaysBoard.empty() ? "allPlays" : given.allPlaysBoard;
    return lists;
}

} // namespace qdl
