#pragma once

#include "gameplay/mode.hpp"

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

} // namespace qdl
