#include "services/game_network/network_lists.hpp"

#include "core/build_switches.hpp"
#include "core/settings.hpp"

#include <fmt/format.h>

namespace qdl {
namespace {

struct ListShape {
    AppCode owner; ///< whose account holds the lists
    std::size_t boards = 0;
    std::vector<int> requirements; ///< of each achievement, in the order of `UnlockAllAchievement`
    bool countsPlays = false;
};

ListShape shapeOf(AppCode master) {
    switch (master) {
    case AppCode::KY: return {.owner = master, .boards = 5, .requirements = {50, 2000, 200, 100, 10000, 200}};
    case AppCode::Kfar: return {.owner = master, .boards = 4};
    case AppCode::YRBlia:
    case AppCode::TVNxor: return {.owner = AppCode::YRBlia, .boards = 16, .countsPlays = true};
    default: return {master};
    }
}

std::vector<std::string> idsOf(std::vector<std::string> given, std::size_t count, AppCode owner,
                               std::string_view kind) {
    if (given.empty())
        for (std::size_t place = 1; place <= count; ++place)
            given.push_back(fmt::format("{}.{}.{}", spelling(owner), kind, place));
    given.resize(count);
    return given;
}

} // namespace

NetworkLists selectLists(const BuildSwitches& build, const Settings& settings) {
    const ListShape shape = shapeOf(build.APP_MASTER);
    const Settings::Product product = settings.product(shape.owner);
    const Settings::NetworkIds& given = build.PLATFORM_IOS ? product.iosNetwork : product.androidNetwork;

    NetworkLists lists{.boards = idsOf(given.boards, shape.boards, shape.owner, "board")};
    const auto ids = idsOf(given.achievements, shape.requirements.size(), shape.owner, "achievement");
    for (std::size_t index = 0; index < ids.size(); ++index)
        lists.achievements.push_back({ids[index], shape.requirements[index]});
    if (shape.countsPlays && (build.PLATFORM_IOS || build.PLATFORM_CURRENT == androidPlatformName))
        lists.allPlaysBoard = given.allPlaysBoard.empty() ? "allPlays" : given.allPlaysBoard;
    return lists;
}

} // namespace qdl
