/*
 * Checks the sums that turn a flat level number into a theme, a place within it and the answer
 * whether the menu offers it, and then the board numbers a family draws from its modes. Levels,
 * themes and places all count from 1. Some tests read the layouts of the TVNxor family and so
 * depend on its table; the others write their own layout or family.
 */
#include "core/family.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>

namespace qdl {
namespace {

using testing::ElementsAreArray;

// Both ends of a span belong to it: {1, 8} and {65, 72} together give sixteen levels.
std::vector<int> runs(std::initializer_list<std::pair<int, int>> spans) {
    std::vector<int> levels;
    for (const auto& [first, last] : spans)
        for (int level = first; level <= last; ++level)
            levels.push_back(level);
    return levels;
}

TEST(LevelLayout, EachRabbitModeOffersTheLevelsOfItsThemesLessTheHiddenOnes) {
    struct Case {
        ModeCode mode;
        std::vector<int> playable;
    };
    const Family& rabbit = familyOf(AppCode::TVNxor);
    for (const auto& [mode, playable] :
         {Case{ModeCode::Tbak, runs({{1, 256}})},
          Case{ModeCode::Yhix, runs({{1, 8}, {65, 72}, {129, 136}, {193, 200}})}, Case{ModeCode::Ygeb, runs({{1, 32}})},
          Case{ModeCode::Yfum, runs({{1, 8}, {65, 72}, {129, 136}, {193, 200}})}}) {
        SCOPED_TRACE(spelling(mode));
        // Asserted, because the next line dereferences the result.
        ASSERT_NE(rabbit.findMode(mode), nullptr);
        EXPECT_THAT(rabbit.findMode(mode)->tLevelLayout.playableLevels(), ElementsAreArray(playable));
    }
}

TEST(LevelLayout, ALevelNumberNamesItsThemeAndItsPlaceInIt) {
    struct Case {
        int level;
        int theme;
        int place;
    };
    const LevelLayout harvest = familyOf(AppCode::TVNxor).findMode(ModeCode::Tbak)->tLevelLayout;
    // A theme holds thirty levels here: 30 is the last of the first theme, 31 opens the second, 37
    // is 30 + 7, and 120 is 3 * 30 + 30.
    for (const auto& [level, theme, place] :
         {Case{1, 1, 1}, Case{30, 1, 30}, Case{31, 2, 1}, Case{37, 2, 7}, Case{120, 4, 30}}) {
        EXPECT_EQ(harvest.themeOf(level), theme) << level;
        EXPECT_EQ(harvest.placeInTheme(level), place) << level;
    }
}

TEST(LevelLayout, TheMenuOffersALevelWithACardInAThemeThatCanBeChosen) {
    struct Case {
        int level;
        int themes;
        bool isOffered;
    };
    // Hiding 56 of 64 leaves the first eight of each theme. Level 9 is hidden however many themes
    // are open, 65 needs a second theme, and 200 is 3 * 64 + 8, the last card of the fourth.
    // Levels 0 and 257 lie outside the slots, even with five themes.
    const LevelLayout layout{.slots = 256, .perTheme = 64, .hidden = 56};
    for (const auto& [level, themes, isOffered] :
         {Case{1, 1, true}, Case{8, 1, true}, Case{9, 4, false}, Case{65, 1, false}, Case{65, 2, true},
          Case{200, 4, true}, Case{0, 4, false}, Case{257, 5, false}})
        EXPECT_EQ(layout.offers(level, themes), isOffered) << level << " with " << themes << " themes";
}

TEST(FamilyBoards, AFamilyWithModesHasTheBoardsOfItsOfferedOnesByIconAndAnotherCountsThem) {
    constexpr std::array modes{MenuMode{.code = ModeCode::Ydov, .tModeIcon = 3},
                               MenuMode{.code = ModeCode::Ysol, .tModeIcon = 15},
                               MenuMode{.code = ModeCode::Yjod, .tModeIcon = 9, .isOffered = false}};
    // Board numbers are the icons of the offered modes, so 9 is left out with Yjod. A family
    // without modes counts from 1 up to ldb_lldbs instead.
    EXPECT_THAT((Family{.modeTable = modes}.boardNumbers()), testing::ElementsAre(3, 15));
    EXPECT_THAT((Family{.ldb_lldbs = 3}.boardNumbers()), testing::ElementsAre(1, 2, 3));
}

} // namespace
} // namespace qdl
