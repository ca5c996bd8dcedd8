#pragma once

#include "core/build_switches.hpp"
#include "core/data_module.hpp"

namespace qdl {

struct Modules;

/// The code that a family plugs into the app core; its row in `familyTable` says the rest.
struct FamilyCode {
    AppCode master;
    DataModule (*loadData)(Platform& platform, const BuildSwitches& build); ///< its edition's
    void (*addScenes)(Modules& app); ///< those that its row names
    /// Reads what the family keeps in the save box beyond the core's keys, once the box is read.
    void (*restoreProgress)(Modules& app) = nullptr;
};

/// Throws an Error if the app's family has no scenes yet.
const FamilyCode& findFamilyCode(const AppIdentity& app);

} // namespace qdl
