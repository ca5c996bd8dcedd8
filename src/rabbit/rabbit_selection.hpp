#pragma once

#include "rabbit/level_grid.hpp"
#include "screens/card_overlay.hpp"

namespace qdl {

/// The rabbit's way from Play to a level: the mode cards (in the master app), the theme cards and the level grid,
/// one above the other, each back button going down one step.
class RabbitSelection {
public:
    /// `onClose` runs when the player has gone all the way back.
    RabbitSelection(const Context& context, Handle<Group> layer, Callback onClose)
        : context_(context), layer_(std::move(layer)), onClose_(std::move(onClose)) {}

    void open();

private:
    void openModeSelect();
    void buildModeOverlay();
    void addModeCard(const MenuMode& mode);

    void openThemeSelect(const MenuMode& mode);
    void leaveThemeSelect();
    void openLevelSelect(const MenuMode& mode, int theme);
    void start(const MenuMode& mode, int level);

    const Context& context_;
    Handle<Group> layer_;
    Callback onClose_;
    Handle<CardOverlay> modeOverlay_; ///< built once a visit and then hidden, so that it keeps its place and badges
    Handle<CardOverlay> themeOverlay_;
    Handle<LevelGrid> levelGrid_;
};

} // namespace qdl
