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

constexpr std::array modes{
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

    ModeRow{ModeCode::ASlt, arcadeTuning(), makeSlotMachine},
    ModeRow{ModeCode::AGsp, arcadeTuning(), makeCapsuleMachine},
    ModeRow{ModeCode::ABln, arcadeTuning({.wrapsX = true, .wrapsY = true}), makeBalloons},
    ModeRow{ModeCode::APaw, arcadeTuning(), makePawBoard},

    withoutRules(ModeCode::Yhix, plannedRabbitMode),
    withoutRules(ModeCode::Ygeb, plannedRabbitHunt),
    withoutRules(ModeCode::Yfum, plannedRabbitMode),
    withoutRules(ModeCode::Yrek, {.TabPopCoinRate = 8}),
    withoutRules(ModeCode::Yvaz, {.TabPopCoinRate = 9}),
    withoutRules(ModeCode::Yrin, {.TabPopCoinRate = 10}),
    withoutRules(ModeCode::Ycep, {.TabPopCoinRate = 10}),
    withoutRules(ModeCode::Yxxx),
    withoutRules(ModeCode::ACnn),
    withoutRules(ModeCode::ARlt),
    withoutRules(ModeCode::ADic),
    withoutRules(ModeCode::AGsr),
};

} // namespace

std::span<const ModeRow> sheepModeTable() {
    return modes;
}

} // namespace qdl
