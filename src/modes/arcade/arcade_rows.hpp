#pragma once

#include "core/sheep_arcade.hpp"
#include "gameplay/mode.hpp"

#include <algorithm>
#include <array>
#include <ranges>

namespace qdl {

std::unique_ptr<Mode> makeSlotMachine(Play& play);
std::unique_ptr<Mode> makeCapsuleMachine(Play& play);
std::unique_ptr<Mode> makeBalloons(Play& play);
std::unique_ptr<Mode> makePawBoard(Play& play);

/// How the engine treats an arcade game.
constexpr ModeTuning arcadeTuning(WorldTuning world = {}) {
    return {.world = world,
            .opening = {.showsPrompt = true},
            .music = {Music::acd, "acd"},
            .hasPauseMenu = false,
            .addExtraEmitter = true};
}

/// The rules of an offered arcade game, and how its room lies.
struct ArcadeRules {
    ModeCode code;
    std::unique_ptr<Mode> (*make)(Play&);
    WorldTuning world;
};

/// One for each offered game of the arcade's list, in its order.
inline constexpr std::array arcadeRules{
    ArcadeRules{ModeCode::ASlt, makeSlotMachine, {}},
    ArcadeRules{ModeCode::AGsp, makeCapsuleMachine, {}},
    ArcadeRules{ModeCode::ABln, makeBalloons, {.wrapsX = true, .wrapsY = true}},
    ArcadeRules{ModeCode::APaw, makePawBoard, {}},
};
static_assert(std::ranges::equal(arcadeRules | std::views::transform(&ArcadeRules::code), arcadeGames),
              "every offered arcade game has rules, and only an offered one");

/// The play scene's rows of the arcade: those with rules, then the announced ones, which show their rooms.
constexpr auto arcadeModeRows() {
    constexpr auto announced = std::ranges::count(sheep::tArcadeCodes, ArcadeStage::announced, &ArcadeRow::stage);
    std::array<ModeRow, arcadeRules.size() + announced> rows{};
    auto row = std::ranges::transform(arcadeRules, rows.begin(), [](const ArcadeRules& game) {
                   return ModeRow{game.code, arcadeTuning(game.world), game.make};
               }).out;
    for (const ArcadeRow& game : sheep::tArcadeCodes)
        if (game.stage == ArcadeStage::announced)
            *row++ = ModeRow{game.code, {}, makeMode<Mode>};
    return rows;
}

} // namespace qdl
