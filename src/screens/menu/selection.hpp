#pragma once

#include "screens/selection_steps.hpp"

namespace qdl {

/// The way from Play to a game: the overlays of the modes (in the master app), the themes and the levels.
/// One of them shows at a time.
class Selection final : public SelectionSteps {
public:
    using SelectionSteps::SelectionSteps;

private:
    void addModeCards() override;
    void addModeCard(const MenuMode& mode);

    void openThemeSelect(const MenuMode& mode) override;

    void openLevelSelect(const MenuMode& mode, int theme);
    void addLevelCard(const MenuMode& mode, int level);

    void replaceOverlay(const MenuMode& mode, Callback onBack);
    void addRandomCard(const MenuMode& mode, const std::vector<int>& pool, std::string_view event);
    void start(const MenuMode& mode, int level, std::string_view event) const;

    Handle<CardOverlay> overlay_; ///< of the themes or the levels
};

} // namespace qdl
