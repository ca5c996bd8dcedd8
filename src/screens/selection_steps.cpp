/*
 * Moves the player between the mode cards, the themes and the way out, with `modeOverlay_` as the
 * record of the route: once the mode cards have been built it is set, and going back from the
 * themes then shows them again instead of closing.
 */
#include "screens/selection_steps.hpp"

#include "framework/context.hpp"
#include "screens/menu_events.hpp"
#include "screens/mode_table.hpp"

namespace qdl {

void SelectionSteps::open() {
    if (context_.build.isMasterApp())
        openModeSelect();
    else
        openThemeSelect(menuMode(context_.build.family(), context_.globals.gamemode));
}

void SelectionSteps::openModeSelect() {
    context_.log.logEvent("enter_menuMode");
    if (!modeOverlay_) {
        modeOverlay_ = layer_->make<CardOverlay>(context_, nullptr, [this] {
            logMainMenu(context_);
            modeOverlay_->isVisible = false;
            onClose_();
        });
        // Has to follow the assignment, since the cards go into `modeOverlay_`.
        addModeCards();
    }
    modeOverlay_->isVisible = true;
}

void SelectionSteps::leaveThemeSelect(const Handle<CardOverlay>& themes) {
    context_.log.logEvent("enter_menuMode");
    themes->remove();
    if (modeOverlay_)
        modeOverlay_->isVisible = true;
    else
        onClose_();
}

} // namespace qdl
