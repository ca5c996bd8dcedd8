#pragma once

#include "core/build_switches.hpp"
#include "core/data_module.hpp"
#include "core/family.hpp"
#include "gameplay/mode.hpp"
#include "gameplay/profile.hpp"

#include <span>

namespace qdl {

struct Modules;

/// The code that a family plugs into the app core; its row in `familyTable` says the rest.
struct FamilyCode {
    AppCode master;
    DataModule (*loadData)(Platform& platform, const BuildSwitches& build); ///< its edition's
    void (*addScenes)(Modules& app);                                        ///< those that its row names
    /// What it brings to the shared play scene, with the rules of its modes; none where its own scenes play its games.
    const PlayProfile* playProfile = nullptr;
};

/// Throws an Error if the app's family has no scenes yet, or no rules for one of the modes it offers.
const FamilyCode& findFamilyCode(const AppIdentity& app);

/// Throws an Error naming the first mode that `family` offers and `rules` leave without rules. A mode that the
/// family's table declares but does not offer may wait for its rules.
void checkRules(const Family& family, std::span<const ModeRow> rules);

} // namespace qdl
