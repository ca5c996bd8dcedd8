/*
 * Prepares the shared game state for the rabbit menu and starts games from it, leaving the results
 * in context.globals and context.GM. Both ways in settle the mode through chooseRabbitMode();
 * quickStart() then fills LevelGot, settles the level and hands it to setLevel().
 */
#include "rabbit/level_start.hpp"

#include "core/family.hpp"
#include "framework/context.hpp"
#include "screens/level_choice.hpp"
#include "screens/mode_table.hpp"
#include "screens/shop.hpp"

namespace qdl {
namespace {

std::vector<ModeCode> unlockedModes(const Context& context) {
    std::vector<ModeCode> unlocked;
    for (const ModeCode mode : context.build.family().modes)
        if (context.saveBox.progress().tmdulk.contains(mode))
            unlocked.push_back(mode);
    return unlocked;
}

/// The master app keeps the mode chosen last; a single-mode app always plays its own.
ModeCode modeOfVisit(const Context& context) {
    if (const auto own = modeOf(context.build.APP_MODE))
        return *own;
    const ModeCode last = context.globals.gamemode;
    // The remembered mode may not belong to this family; its first mode then stands in, which
    // needs a family with at least one.
    return context.build.family().findMode(last) ? last : context.build.family().modes.front();
}

} // namespace

void prepareMenuVisit(const Context& context) {
    GameModel& GM = context.GM;
    Globals& globals = context.globals;
    globals.gptimer = 0;
    context.clock.initTimer();
    GM.Theme_Available = 4;
    // An entry that is already there stays as it is, since try_emplace only fills gaps.
    for (const MenuMode& mode : context.build.family().modeTable)
        if (mode.tModeStars)
            GM.tModeStars.try_emplace(mode.code, *mode.tModeStars);
    GM.cur_currency = context.saveBox.purse();
    context.saveBox.save();

    // The mode is settled first, because the best score below is looked up by its code.
    const MenuMode& mode = menuMode(context.build.family(), modeOfVisit(context));
    chooseRabbitMode(context, mode);
    globals.Ads_VideoCompleted = false;
    globals.score = 0;
    globals.hscore = context.saveFile.bestScore(mode.code);
    GM.nThemeLevels = mode.nThemeLevels;
    GM.isArcadeON = false;
    GM.LevelGot.clear();
}

void chooseRabbitMode(const Context& context, const MenuMode& mode) {
    context.globals.gamemode = context.globals.prevGamemode = mode.code;
    context.globals.lldbid = mode.tModeIcon;
    context.GM.nThemeLevels = mode.nThemeLevels;
}

bool quickStart(const Context& context, const QuickStart& wish) {
    std::optional<ModeCode> code = wish.AQStartMode;
    if (!code) {
        const std::vector<ModeCode> unlocked = unlockedModes(context);
        if (unlocked.empty())
            return false;
        code = context.platform.random.pick(unlocked);
    }
    const MenuMode& mode = menuMode(context.build.family(), *code);
    chooseRabbitMode(context, mode);
    context.GM.LevelGot = openLevels(context, mode);
    // A level named in the wish is used as given; only a draw needs the list to hold something.
    if (!wish.AQStartLevel && context.GM.LevelGot.empty())
        return false;
    const int level = wish.AQStartLevel ? *wish.AQStartLevel : context.platform.random.pick(context.GM.LevelGot);
    context.log.logEvent("gameStart_levelInfo", {{"mode", mode.code}, {"iLevel", level}});
    setLevel(context, level, mode);
    return true;
}

} // namespace qdl
