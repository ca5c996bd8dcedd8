/*
 * Builds the chain of card screens that leads from a mode to a level. Tapping an open mode's card
 * hides the mode overlay and shows the theme cards; a theme card stores its number in the
 * GameModel and gives way to the level grid, whose callback ends in setLevel. The chosen MenuMode
 * is handed on by reference from tap to tap, so it must outlive these screens.
 */
#include "rabbit/rabbit_selection.hpp"

#include "core/family.hpp"
#include "framework/context.hpp"
#include "rabbit/level_start.hpp"
#include "screens/level_choice.hpp"
#include "screens/mode_table.hpp"
#include "screens/pictures.hpp"
#include "screens/shop.hpp"

#include <fmt/format.h>

namespace qdl {
namespace {

constexpr int themesToCome = 1; ///< locked cards after the themes

} // namespace

void RabbitSelection::addModeCards() {
    // std::span::first needs a count no greater than the list's length, so ldb_lldbs may not
    // exceed the number of the family's modes.
    for (const ModeCode code : std::span(context_.build.family().modes).first(context_.GM.ldb_lldbs))
        addModeCard(menuMode(context_.build.family(), code));
    // The announced modes follow in their places, locked, showing what they will be.
    for (const MenuMode& mode : context_.build.family().modeTable)
        if (!mode.isOffered)
            modeOverlay_->addCard(picture::modeCard(mode.tModeIcon))->addLock();
}

/// A free mode that is still locked carries no price, and opens with the first tap.
void RabbitSelection::addModeCard(const MenuMode& mode) {
    const auto card = modeOverlay_->addCard(picture::modeCard(mode.tModeIcon));
    if (!isModeOpen(context_, mode) && mode.tModePrice > 0)
        card->addPrice(mode.tModePrice);
    card->onTap(fmt::format("mode.{}", spelling(mode.code)), [this, &mode, card] {
        if (!isModeOpen(context_, mode)) {
            if (!buyMode(context_, mode))
                return card->refuse();
            // Buying a priced mode uses up the tap: the price goes, and a second tap is needed to
            // enter.
            if (mode.tModePrice > 0)
                return card->removePrice();
        }
        chooseRabbitMode(context_, mode);
        modeOverlay_->isVisible = false;
        openThemeSelect(mode);
    });
}

void RabbitSelection::openThemeSelect(const MenuMode& mode) {
    GameModel& GM = context_.GM;
    context_.log.logEvent("enter_menuTheme");
    // Comes before openLevels, whose count would otherwise be taken from the state before the
    // unlocking.
    unlockFirstLevel(context_, mode);
    GM.LevelGot = openLevels(context_, mode);

    themeOverlay_ = layer_->make<CardOverlay>(context_, &mode, [this] { leaveThemeSelect(themeOverlay_); });
    for (int theme = 1; theme <= GM.Theme_Available; ++theme)
        themeOverlay_->addCard(picture::themeCard(theme))->onTap(fmt::format("theme.{}", theme), [this, &mode, theme] {
            context_.GM.indexTheme = theme;
            themeOverlay_->remove();
            openLevelSelect(mode, theme);
        });
    // With three themes available, the one locked card shows the picture of theme 4.
    for (int theme = 1; theme <= themesToCome; ++theme)
        themeOverlay_->addCard(picture::themeCard(GM.Theme_Available + theme))->addLock();
}

void RabbitSelection::openLevelSelect(const MenuMode& mode, int theme) {
    context_.log.logEvent("enter_menuLevel");
    levelGrid_ = layer_->make<LevelGrid>(
        context_, mode, theme, [this, &mode](int level) { start(mode, level); },
        [this, &mode] {
            // Going back builds the theme cards afresh, and LevelGot is counted again on the way.
            levelGrid_->remove();
            openThemeSelect(mode);
        });
}

void RabbitSelection::start(const MenuMode& mode, int level) {
    context_.log.logEvent("gameStart_selected", {{"mode", mode.code}, {"iLevel", level}});
    setLevel(context_, level, mode);
}

} // namespace qdl
