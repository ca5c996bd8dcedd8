#pragma once

#include "screens/card_overlay.hpp"

namespace qdl {

/// The way from Play to a game: the overlays of the modes (in the master app), the themes and the levels.
/// One of them shows at a time.
class Selection {
public:
    /// `onClose` runs when the player has gone all the way back.
    Selection(const Context& context, Handle<Group> layer, Callback onClose)
        : context_(context), layer_(std::move(layer)), onClose_(std::move(onClose)) {}

    void open();

private:
    void openModeSelect();
    void buildModeOverlay();
    void addModeCard(const MenuMode& mode);

    void openThemeSelect(const MenuMode& mode);
    void leaveThemeSelect();

    void openLevelSelect(const MenuMode& mode, int theme);
    void addLevelCard(const MenuMode& mode, int level);

    void replaceOverlay(const MenuMode& mode, Callback onBack);
    void addRandomCard(const MenuMode& mode, const std::vector<int>& pool, std::string_view event);
    void start(const MenuMode& mode, int level, std::string_view event) const;

    const Context& context_;
    Handle<Group> layer_;
    Callback onClose_;
    Handle<CardOverlay> modeOverlay_; ///< built once and then hidden, so that it keeps its scroll position
    Handle<CardOverlay> overlay_;     ///< of the themes or the levels
};

} // namespace qdl
