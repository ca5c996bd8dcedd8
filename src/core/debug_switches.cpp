/*
 * Turns a list of switch names into a `DebugSwitches` value through one constant table, which
 * pairs each name with a pointer to its member. `parseDebugSwitches` starts from the flags that
 * come with any name at all, then has `flagNamed` find the member to set for each name.
 */
#include "core/debug_switches.hpp"

#include "platform/base/error.hpp"
#include "platform/base/quote_input.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <ranges>
#include <string_view>

namespace qdl {
namespace {

struct NamedSwitch {
    std::string_view name;
    bool DebugSwitches::*flag;
};

// A flag without a row here could not be asked for by name. The error for an unknown name lists
// the names in this order.
constexpr auto namedSwitches = std::to_array<NamedSwitch>({
    {"ON", &DebugSwitches::DEBUG_ON},
    {"AdsInernalOnly", &DebugSwitches::DEBUG_AdsInernalOnly},
    {"BlueBackground", &DebugSwitches::DEBUG_BlueBackground},
    {"ClearFail", &DebugSwitches::DEBUG_ClearFail},
    {"ClearSaveBox", &DebugSwitches::DEBUG_ClearSaveBox},
    {"DailyRewardTest", &DebugSwitches::DEBUG_DailyRewardTest},
    {"DeleteSaveData", &DebugSwitches::DEBUG_DeleteSaveData},
    {"FirstRun", &DebugSwitches::DEBUG_FirstRun},
    {"FullPurse", &DebugSwitches::DEBUG_FullPurse},
    {"GameOverScene", &DebugSwitches::DEBUG_GameOverScene},
    {"KeyControl", &DebugSwitches::DEBUG_KeyControl},
    {"ListFonts", &DebugSwitches::DEBUG_ListFonts},
    {"NoMusic", &DebugSwitches::DEBUG_NoMusic},
    {"NoNetworkLogin", &DebugSwitches::DEBUG_NoNetworkLogin},
    {"NotificationTest", &DebugSwitches::DEBUG_NotificationTest},
    {"PhysicsOutlines", &DebugSwitches::DEBUG_PhysicsOutlines},
    {"ScreenCapture", &DebugSwitches::DEBUG_ScreenCapture},
    {"ShowFPS", &DebugSwitches::DEBUG_ShowFPS},
    {"UnlockLevels", &DebugSwitches::DEBUG_UnlockLevels},
    {"ZeroAdsCount", &DebugSwitches::DEBUG_ZeroAdsCount},
});

// The match is exact, so "showfps" is unknown. The result belongs to no object until the caller
// applies it to one.
bool DebugSwitches::*flagNamed(std::string_view name) {
    const auto* found = std::ranges::find(namedSwitches, name, &NamedSwitch::name);
    if (found == namedSwitches.end()) {
        const auto known = namedSwitches | std::views::transform(&NamedSwitch::name);
        throw Error(fmt::format("unknown debug switch {}; choose from {}", quoteInput(name), fmt::join(known, ", ")));
    }
    return found->flag;
}

} // namespace

DebugSwitches parseDebugSwitches(std::span<const std::string> names) {
    // An empty list leaves all flags false. The one name "ShowFPS" gives `DEBUG_ON`,
    // `DEBUG_UnlockLevels` and `DEBUG_ShowFPS`; a repeated name just sets its flag again.
    DebugSwitches switches{.DEBUG_ON = !names.empty(), .DEBUG_UnlockLevels = !names.empty()};
    for (const auto& name : names)
        switches.*flagNamed(name) = true;
    return switches;
}

} // namespace qdl
