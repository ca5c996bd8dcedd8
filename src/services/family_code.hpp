#pragma once

#include "core/build_switches.hpp"
#include "core/data_module.hpp"
#include "framework/context.hpp"
#include "services/family_state.hpp"
#include "services/services.hpp"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace qdl {

struct PlayProfile;

/// What a family's code adds its scenes with: all that they are made of, which outlives them.
struct FamilyScenes {
    const Context& context;
    Services& services;
    FamilyState& state; ///< what its scenes hand each other

    /// Has every visit to `name` make a `SceneType(entry, context, extras...)`. The extras must outlive the scenes.
    template <class SceneType, class... Extras>
    void add(const std::string& name, Extras&... extras) const {
        context.platform.scenes.add(name, [&context = context, &extras...](const SceneEntry& entry) {
            return std::make_unique<SceneType>(entry, context, extras...);
        });
    }
};

/// The code that a family plugs into the app; its row in `familyTable` says the rest. The app adds the loader, the
/// language choice where the row asks or offers it, and the shared play scene where the code brings a play profile.
struct FamilyCode {
    AppCode master;
    DataModule (*loadData)(Platform& platform, const BuildSwitches& build); ///< its edition's
    void (*addScenes)(const FamilyScenes& scenes);                          ///< the others that its row names
    /// What it brings to the shared play scene, with the rules of its modes; none where its own scenes play its games.
    const PlayProfile* playProfile = nullptr;
    /// By name, the games that its own scenes play where there are several of them and no mode codes name them: the
    /// climbing game's modes.
    std::span<const std::string_view> games;
};

/// The code of every family that the build plugs in. The build writes it from the `quendral_family` of each
/// family's folder, which names a `NAMEFamilies()` in that folder's "NAME_families.hpp".
std::span<const FamilyCode> pluggedFamilies();

} // namespace qdl
