#pragma once

#include "core/build_switches.hpp"
#include "core/family.hpp"
#include "gameplay/mode.hpp"
#include "services/family_code.hpp"

#include <span>

namespace qdl {

struct Modules;

/// Throws an Error if the app's family has no scenes yet, or no rules for one of the modes it offers.
const FamilyCode& findFamilyCode(const AppIdentity& app);

/// Adds the scenes of the app's family: the shared ones that its row asks for, the shared play scene if its code
/// brings a play profile, and its own.
void addFamilyScenes(Modules& app);

/// Throws an Error naming the first mode that `family` offers and `rules` leave without rules. A mode that the
/// family's table declares but does not offer may wait for its rules.
void checkRules(const Family& family, std::span<const ModeRow> rules);

} // namespace qdl
