#pragma once

#include "rabbit/level_grid.hpp"
#include "screens/selection_steps.hpp"

namespace qdl {

/// The rabbit's way from Play to a level: the mode cards (in the master app), the theme cards and the level grid,
/// one above the other, each back button going down one step.
class RabbitSelection final : public SelectionSteps {
public:
    using SelectionSteps::SelectionSteps;

private:
    void addModeCards() override;
    void addModeCard(const MenuMode& mode);

    void openThemeSelect(const MenuMode& mode) override;
    void openLevelSelect(const MenuMode& mode, int theme);
    void start(const MenuMode& mode, int level);

    Handle<CardOverlay> themeOverlay_;
    Handle<LevelGrid> levelGrid_;
};

} // namespace qdl
