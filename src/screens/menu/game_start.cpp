/*
 * Prepares the state that passes from the menu to a game, and starts games that need no choice by
 * the player. Mode, score and purse live in the shared globals and GM, where the menu and the play
 * scene find them.
 */
#include "screens/menu/game_start.hpp"

#include "framework/context.hpp"
#include "screens/level_choice.hpp"
#include "screens/mode_table.hpp"
#include "screens/shop.hpp"

namespace qdl {
namespace {

void publishStarThresholds(const Context& context) {
    GameModel& GM = context.GM;
    for (const MenuMode& mode : tModeList(context.build.family()))
        if (mode.tModeStars)
            GM.tModeStars.try_emplace(mode.code, *mode.tModeStars);
}

std::optional<ModeCode> drawUnlockedMode(const Context& context) {
    std::vector<ModeCode> unlocked;
    // A mode must be both offered by the family and unlocked by the player; saved progress alone
    // is not enough.
    for (const MenuMode& mode : tModeList(context.build.family()))
        if (mode.isOffered && context.saveBox.progress().tmdulk.contains(mode.code))
            unlocked.push_back(mode.code);
    if (unlocked.empty())
        return std::nullopt;
    return context.platform.random.pick(unlocked);
}

} // namespace

void resetHandOver(const Context& context) {
    GameModel& GM = context.GM;
    Globals& globals = context.globals;
    publishStarThresholds(context);
    GM.cur_currency = context.saveBox.purse();
    GM.isArcadeON = false;
    GM.LevelGot.clear();
    GM.ThemeLevelGot.clear();

    // Arcade is no mode of the menu, so after an arcade game the mode played before it comes back.
    chooseMode(context, menuMode(context.build.family(),
                                 globals.gamemode == ModeCode::Arcade ? globals.prevGamemode : globals.gamemode));
    // This has to follow chooseMode(), which may just have changed gamemode.
    globals.hscore = context.saveFile.bestScore(globals.gamemode);
    globals.score = 0;
    globals.gptimer = 0;
    globals.Ads_VideoCompleted = false;
}

void chooseMode(const Context& context, const MenuMode& mode) {
    if (mode.code != context.globals.prevGamemode)
        context.GM.indexBaseMap = 1; // The last mode's base map is one that this mode may not have.
    context.globals.gamemode = context.globals.prevGamemode = mode.code;
    context.globals.lldbid = mode.tModeIcon;
}

void randomStart(const Context& context, const QuickStart& wish) {
    // A wished mode is taken without a draw.
    const std::optional<ModeCode> code = wish.AQStartMode ? wish.AQStartMode : drawUnlockedMode(context);
    if (!code)
        return;
    const MenuMode& mode = menuMode(context.build.family(), *code);
    chooseMode(context, mode);
    // A mode without an open level gets its first one here, before the list is read again, so that
    // there is something for pick() to draw from.
    if (openLevels(context, mode).empty())
        unlockFirstLevel(context, mode);
    context.GM.LevelGot = openLevels(context, mode);
    const int level = wish.AQStartLevel ? *wish.AQStartLevel : context.platform.random.pick(context.GM.LevelGot);
    context.log.logEvent("gameStart_levelInfo", {{"mode", mode.code}, {"iLevel", level}});
    setLevel(context, level, mode);
}

} // namespace qdl
