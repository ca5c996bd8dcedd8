#pragma once

#include "core/data_module.hpp"
#include "core/gm/configuration.hpp"
#include "core/gm/links.hpp"
#include "core/gm/promotion.hpp"
#include "core/gm/run_state.hpp"
#include "core/gm/sharing.hpp"

namespace qdl {

class Texts;
struct BuildSwitches;
struct Family;
struct Settings;

/// `GM`: the configuration of the running app, and the state that its scenes share. Each base is one group of
/// fields; a function that needs only one group takes that group.
struct GameModel : AppConfig,
                   SceneNames,
                   ImagePaths,
                   TextStyles,
                   Accounts,
                   Links,
                   Promotion,
                   Sharing,
                   RateRequestState,
                   AdPacing,
                   DataModule,
                   GameFlags,
                   UiState,
                   PlayerState,
                   LevelChoice,
                   ArcadeChoice {
    /// `texts` must outlive it and still be in the device's language, which decides the form of the store links.
    GameModel(const BuildSwitches& build, const Settings& settings, const Texts& texts, DataModule data);

    /// Reads the default name, the rate texts and the share texts again, after the language has changed.
    void udtLocaleData();

private:
    const Texts& texts_;
    const Family& family_;
};

} // namespace qdl
