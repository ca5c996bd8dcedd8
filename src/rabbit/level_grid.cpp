/*
 * Builds one theme's page of level cards when the group is added. onAdded() takes the theme's
 * slice of the playable levels and calls addCard() for each, which reads the saved progress to
 * make an open card with stars or a locked one. Card numbers restart at 1 on each page, while the
 * level given to onChoose_ comes from the mode's list.
 */
#include "rabbit/level_grid.hpp"

#include "core/mode_table.hpp"
#include "framework/context.hpp"
#include "framework/ui/button.hpp"
#include "framework/ui/labels.hpp"
#include "framework/ui/theme.hpp"
#include "rabbit/rabbit_pictures.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace qdl {
namespace {

constexpr double gridTop = -20;    ///< of the first row's centres, less one row
constexpr Vec2 numberPlace{0, 12}; ///< from the card's centre
constexpr Vec2 numberSize{40, 24};
constexpr TextStyle openNumber{.size = 18, .emboss = theme::ink};
constexpr TextStyle lockedNumber{.size = 18, .color = {0.75, 0.75, 0.75}};
constexpr Vec2 backInset{60, 36}; ///< from the bottom right corner

} // namespace

Vec2 LevelGrid::cardCentre(int number) {
    // Card 7 falls in column 2 and row 2, so its centre is at x 128 - 32 = 96 and y 136 - 20 =
    // 116.
    const int column = (number - 1) % columns + 1;
    const int row = (number - 1) / columns + 1;
    return {cell.x * column - cell.x / 2, cell.y * row + gridTop};
}

void LevelGrid::onAdded() {
    const Screen& screen = context_.platform.screen;
    const auto self = handleOf(*this);
    genLayerBlack(context_, self);

    // A theme past the end of the mode's list shows no cards.
    const std::vector<int> levels = mode_.tLevelLayout.playableLevels();
    const int perTheme = mode_.tLevelLayout.shownPerTheme();
    for (int number = 1; number <= perTheme; ++number) {
        // Themes count from 1: with 15 cards a theme, card 3 of theme 2 is entry 15 + 3 - 1 = 17.
        const auto index = static_cast<std::size_t>((theme_ - 1) * perTheme + number - 1);
        if (index < levels.size())
            addCard(number, levels[index]);
    }
    genButtonQDL(context_, self, theme::back,
                 {.name = "back",
                  .at = {screen.DR - backInset.x, screen.DB - backInset.y},
                  .shortcuts = {.back = true},
                  .touchEnded = onBack_});
}

void LevelGrid::addCard(int number, int level) {
    const FamilyProgress& progress = context_.saveBox.progress();
    const bool isOpen = progress.tlvunlk.get(mode_.code, level) == 1;
    const auto card = makeAt<Group>(cardCentre(number));

    const auto face =
        genButtonQDL(context_, card, rabbit::picture::levelCard(theme_), {.name = fmt::format("level.{}", number)});
    if (isOpen) {
        face->touchEnded = [this, level] { onChoose_(level); };
        // Clamped so that a picture is asked for only within 0 to mostStars, whatever the save
        // holds.
        const int stars = std::clamp(progress.tlvstars.get(mode_.code, level), 0, FamilyProgress::mostStars);
        genImageQDL(context_, card, rabbit::picture::levelStars(stars));
    } else {
        // Neither the face of a locked card nor this button on it is given a touchEnded.
        genButtonQDL(context_, card, rabbit::picture::levelLock, {.isSilent = true});
    }
    genFittedLabel(card, std::to_string(number), Rect::around(numberPlace, numberSize),
                   isOpen ? openNumber : lockedNumber);
}

} // namespace qdl
