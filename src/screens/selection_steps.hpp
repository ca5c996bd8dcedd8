#pragma once

#include "screens/card_overlay.hpp"

namespace qdl {

/// What the families' ways from Play to a level share: in the master app the mode cards come first, built at the
/// first visit and hidden while the player is further on, so that they keep their place; an app of one mode starts
/// at its themes. Back from the themes leads to the mode cards, or out of an app of one mode.
class SelectionSteps {
public:
    /// `onClose` runs when the player has gone all the way back.
    SelectionSteps(const Context& context, Handle<Group> layer, Callback onClose)
        : context_(context), layer_(std::move(layer)), onClose_(std::move(onClose)) {}
    SelectionSteps(const SelectionSteps&) = delete;
    SelectionSteps& operator=(const SelectionSteps&) = delete;

    void open();

protected:
    ~SelectionSteps() = default;

    /// Fills `modeOverlay_`, which is new.
    virtual void addModeCards() = 0;
    virtual void openThemeSelect(const MenuMode& mode) = 0;
    /// Back from the themes: removes their page, and shows the mode cards again or closes.
    void leaveThemeSelect(const Handle<CardOverlay>& themes);

    const Context& context_;
    Handle<Group> layer_;
    Handle<CardOverlay> modeOverlay_;

private:
    void openModeSelect();

    Callback onClose_;
};

} // namespace qdl
