#include "modes/mode_table.hpp"

#include "modes/arcade/arcade_rows.hpp"
#include "modes/escape.hpp"
#include "modes/fields/grazing.hpp"
#include "modes/fields/hunting.hpp"
#include "modes/harvest/sheep_harvest.hpp"
#include "modes/lanes/charging.hpp"
#include "modes/lanes/racing.hpp"
#include "modes/lanes/running.hpp"
#include "modes/punching/punching.hpp"
#include "modes/saving/saving.hpp"
#include "modes/shearing.hpp"
#include "modes/snake.hpp"

#include <algorithm>

namespace qdl {
namespace {

/// A mode that is announced but has no rules: it shows its map until the pause menu leaves it.
constexpr ModeRow withoutRules(ModeCode code, ModeTuning tuning = {}) {
    return {code, tuning, makeMode<Mode>};
}

constexpr ModeTuning plannedRabbitMode{.TabPopCoinRate = 10, .TabSpeedPlayer = 250ms, .TabCDEat = 250};

constexpr ModeTuning plannedRabbitHunt{
    .world = {.sortResolution = 1, .wrapsX = true, .wrapsY = true},
    .TabPopCoinRate = 8,
    .TabStartSheep = 12,
    .TabSpeedPlayer = 250ms,
    .TabCDEat = 250,
    .TabCDHit = 100,
    .combo = ComboTuning{.cdCombo = 120, .comboThreshold = 2, .bonusThreshold = 2},
};

constexpr std::array familyModes{
    modeRow<Snake>(ModeCode::Ydov),
    modeRow<Grazing>(ModeCode::Ypol),
    modeRow<Hunting>(ModeCode::Yzam),
    modeRow<Running>(ModeCode::Ytiv),
    modeRow<Racing>(ModeCode::Ywob),
    modeRow<Charging>(ModeCode::Ynuf),
    modeRow<Saving>(ModeCode::Yket),
    modeRow<Punching>(ModeCode::Ylaq),
    modeRow<SheepHarvest>(ModeCode::Ysol),
    modeRow<Shearing>(ModeCode::Yjod),
    modeRow<Escape>(ModeCode::Yuct),

    withoutRules(ModeCode::Yhix, plannedRabbitMode),
    withoutRules(ModeCode::Ygeb, plannedRabbitHunt),
    withoutRules(ModeCode::Yfum, plannedRabbitMode),
    withoutRules(ModeCode::Yvaz, {.TabPopCoinRate = 9}),
    withoutRules(ModeCode::Yrin, {.TabPopCoinRate = 10}),
    withoutRules(ModeCode::Ycep, {.TabPopCoinRate = 10}),
    // Neither is a mode of a family's table: `Yrek` has only its coin rate, and `Yxxx` is the spare code.
    withoutRules(ModeCode::Yrek, {.TabPopCoinRate = 8}),
    withoutRules(ModeCode::Yxxx),
};

/// The rows of `first` and then those of `second`.
template <std::size_t firstSize, std::size_t secondSize>
constexpr std::array<ModeRow, firstSize + secondSize> joined(const std::array<ModeRow, firstSize>& first,
                                                             const std::array<ModeRow, secondSize>& second) {
    std::array<ModeRow, firstSize + secondSize> rows{};
    std::ranges::copy(second, std::ranges::copy(first, rows.begin()).out);
    return rows;
}

constexpr auto modes = joined(familyModes, arcadeModeRows());

} // namespace

std::span<const ModeRow> sheepModeTable() {
    return modes;
}

} // namespace qdl
