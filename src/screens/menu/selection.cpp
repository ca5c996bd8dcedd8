/*
 * Leads the player from a mode through a theme to a level by stacking cards on overlays, and
 * starts the chosen game. The themes and levels share overlay_, which is replaced at each step,
 * whereas the overlay of the modes is only hidden. Cards of modes and levels check at the tap
 * whether their item is open: an open one leads on, a closed one is bought if the purse allows it,
 * and otherwise the card refuses. The open levels are kept in GM, where the random cards find
 * them.
 */
#include "screens/menu/selection.hpp"

#include "framework/context.hpp"
#include "screens/level_choice.hpp"
#include "screens/menu/game_start.hpp"
#include "screens/mode_table.hpp"
#include "screens/pictures.hpp"
#include "screens/shop.hpp"

#include <algorithm>

namespace qdl {
namespace {

constexpr int modesToCome = 2; ///< locked cards at the end of the row

} // namespace

void Selection::addModeCards() {
    // first() requires that the count in GM be no larger than the family's list.
    for (const MenuMode& mode : tModeList(context_.build.family()).first(context_.GM.ldb_lldbs))
        addModeCard(mode);
    for (int count = 0; count < modesToCome; ++count)
        modeOverlay_->addCard(picture::unknownModeCard)->addLock();
}

void Selection::addModeCard(const MenuMode& mode) {
    const auto card = modeOverlay_->addCard(picture::modeCard(mode.tModeIcon));
    if (!isModeOpen(context_, mode))
        card->addPrice(mode.tModePrice);
    // mode is captured by reference, so it has to outlive the cards; the handler runs long after
    // this call has returned.
    card->onTap(fmt::format("mode.{}", spelling(mode.code)), [this, &mode, card] {
        // Asked again at each tap because a purchase changes the answer: the first tap buys the
        // mode and takes off the price, the second enters it.
        if (isModeOpen(context_, mode)) {
            chooseMode(context_, mode);
            modeOverlay_->isVisible = false;
            openThemeSelect(mode);
        } else if (buyMode(context_, mode)) {
            card->removePrice();
        } else {
            card->refuse();
        }
    });
}

void Selection::openThemeSelect(const MenuMode& mode) {
    GameModel& GM = context_.GM;
    context_.log.logEvent("enter_menuTheme");
    // Must precede openLevels(), so that a mode entered for the first time already has a level for
    // the random card.
    unlockFirstLevel(context_, mode);
    GM.LevelGot = openLevels(context_, mode);

    replaceOverlay(mode, [this] { leaveThemeSelect(overlay_); });
    addRandomCard(mode, GM.LevelGot, "gameStart_randomTheme");
    for (int theme = 1; theme <= GM.Theme_Available; ++theme)
        overlay_->addCard(picture::themeCard(theme))->onTap(fmt::format("theme.{}", theme), [this, &mode, theme] {
            openLevelSelect(mode, theme);
        });
    // One locked card follows the themes on offer: with 4 of them it shows the picture of the
    // fifth.
    overlay_->addCard(picture::themeCard(GM.Theme_Available + 1))->addLock();
}

void Selection::openLevelSelect(const MenuMode& mode, int theme) {
    context_.log.logEvent("enter_menuLevel");
    // The vector collects the open levels of one theme, so those of the theme seen before must go
    // first.
    context_.GM.ThemeLevelGot.clear();

    replaceOverlay(mode, [this, &mode] { openThemeSelect(mode); });
    // The pool is still empty here and is filled by the loop below. That works because the card
    // keeps a reference to the vector, not a copy.
    addRandomCard(mode, context_.GM.ThemeLevelGot, "gameStart_randomLevel");
    for (const int level : tPlayableLevels(mode))
        if (mode.tLevelLayout.themeOf(level) == theme)
            addLevelCard(mode, level);
}

void Selection::addLevelCard(const MenuMode& mode, int level) {
    const FamilyProgress& progress = context_.saveBox.progress();
    // The card shows the place within the theme, while purchase, scores and start use the number
    // counted over all themes.
    const int number = mode.tLevelLayout.placeInTheme(level);
    const int best = progress.tlvscore.get(mode.code, level);

    const auto card = overlay_->addCard(picture::themeCard(mode.tLevelLayout.themeOf(level)));
    card->addNumber(number);
    // A saved value outside the range is brought to its nearest end, so the card is never asked
    // for more stars than mostStars.
    card->addStars(std::clamp(progress.tlvstars.get(mode.code, level), 0, FamilyProgress::mostStars));
    if (isLevelOpen(context_, mode, level)) {
        context_.GM.ThemeLevelGot.push_back(level);
        card->addBestScore(best);
    } else {
        card->addPrice(mode.tLevelPrice);
    }
    // best is captured as it was when the card was made; a level bought here shows that value in
    // place of its price.
    card->onTap(fmt::format("level.{}", number), [this, &mode, level, best, card] {
        if (isLevelOpen(context_, mode, level)) {
            start(mode, level, "gameStart_selected");
        } else if (buyLevel(context_, mode, level)) {
            card->removePrice();
            card->addBestScore(best);
        } else {
            card->refuse();
        }
    });
}

void Selection::replaceOverlay(const MenuMode& mode, Callback onBack) {
    if (overlay_)
        overlay_->remove();
    // With a mode given, the overlay takes the form with the taller strip and the mode's title.
    overlay_ = layer_->make<CardOverlay>(context_, &mode, std::move(onBack));
}

/// `pool` is read at the tap, so a level that is bought meanwhile counts.
void Selection::addRandomCard(const MenuMode& mode, const std::vector<int>& pool, std::string_view event) {
    // Both the pool and the mode are held by reference. The callers pass vectors that live in GM,
    // which outlast the card.
    overlay_->addCard(picture::randomCard)->onTap("random", [this, &mode, &pool, event] {
        // With no open level the tap is ignored, as there is nothing to draw.
        if (!pool.empty())
            start(mode, context_.platform.random.pick(pool), event);
    });
}

void Selection::start(const MenuMode& mode, int level, std::string_view event) const {
    context_.log.logEvent(event, {{"mode", mode.code}, {"iLevel", level}});
    // The event is logged before this call, which already begins the change of scene.
    setLevel(context_, level, mode);
}

} // namespace qdl
