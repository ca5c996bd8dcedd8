#pragma once

#include "core/build_switches.hpp"
#include "core/family.hpp"
#include "gameplay/mode.hpp"
#include "services/family_code.hpp"

#include <span>

namespace qdl {

struct Modules;
struct PlayProfile;

/// Throws an Error if the app's family has no scenes yet, no rules for one of the modes it offers, or a play profile
/// that `checkProfile` refuses.
const FamilyCode& findFamilyCode(const AppIdentity& app);

/// Adds the scenes of the app's family: the shared ones that its row asks for, the shared play scene if its code
/// brings a play profile, and its own.
void addFamilyScenes(Modules& app);

/// Throws an Error naming the first mode that `family` offers and `rules` leave without rules. A mode that the
/// family's table declares but does not offer may wait for its rules.
void checkRules(const Family& family, std::span<const ModeRow> rules);

/// Throws an Error if `profile` leaves out the sheets of its particles or one of the play scene's words, which the
/// engine has no defaults for.
void checkProfile(const PlayProfile& profile);

} // namespace qdl
