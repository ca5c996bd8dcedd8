/*
 * Sells modes, levels and arcade games against the purse in the save box, and tells from the
 * progress in the same box what is open. Each purchase calls `spend` first and goes on only if
 * that succeeds, so a refused one leaves purse and progress as they were.
 */
#include "screens/shop.hpp"

#include "core/mode_table.hpp"
#include "framework/context.hpp"

namespace qdl {
namespace {

/// Only the free master app sells its modes.
bool isShopEnabled(const Context& context) {
    return context.build.isMasterApp() && !context.build.isPaid();
}

/// Takes the price from the saved purse, and brings the live one in step.
bool spend(const Context& context, Currency currency, int price) {
    Purse& purse = context.saveBox.purse();
    // A purse that holds exactly the price is enough and ends at 0.
    if (purse[currency] < price)
        return false;
    purse[currency] -= price;
    // Copies the whole purse, so the live one takes over the saved amounts of the other currencies
    // too.
    context.GM.cur_currency = purse;
    return true;
}

void unlockLevel(FamilyProgress& progress, const MenuMode& mode, int level) {
    progress.tlvunlk.set(mode.code, level, 1);
    // Counts without looking, so the level must still be locked: unlocking the same one again
    // would be counted twice.
    ++progress.nlvulk;
}

} // namespace

bool isModeOpen(const Context& context, const MenuMode& mode) {
    // Where nothing is for sale each mode counts as open, whatever the progress says.
    return !isShopEnabled(context) || context.saveBox.progress().tmdulk.contains(mode.code);
}

bool isLevelOpen(const Context& context, const MenuMode& mode, int level) {
    return context.saveBox.progress().tlvunlk.get(mode.code, level) == 1;
}

std::vector<int> openLevels(const Context& context, const MenuMode& mode) {
    std::vector<int> levels;
    for (int level = 1; level <= mode.tLevelLayout.slots; ++level)
        if (isLevelOpen(context, mode, level))
            levels.push_back(level);
    return levels;
}

void unlockFirstLevel(const Context& context, const MenuMode& mode) {
    if (!isLevelOpen(context, mode, 1))
        unlockLevel(context.saveBox.progress(), mode, 1);
}

bool buyMode(const Context& context, const MenuMode& mode) {
    if (!spend(context, Currency::coin, mode.tModePrice))
        return false;
    context.saveBox.progress().tmdulk.insert(mode.code);
    context.GM.taud.play("cash");
    return true;
}

bool buyLevel(const Context& context, const MenuMode& mode, int level) {
    if (!spend(context, Currency::coin, mode.tLevelPrice))
        return false;
    context.log.logEvent("unlock_level", {{"mode", mode.code}, {"iLevel", level}});
    unlockLevel(context.saveBox.progress(), mode, level);
    // Follows both the payment and the unlock, so that one save holds the two together.
    context.saveBox.save();
    context.GM.ThemeLevelGot.push_back(level);
    context.GM.LevelGot.push_back(level);
    context.GM.taud.play("cash");
    return true;
}

bool buyArcadeGame(const Context& context) {
    if (!spend(context, Currency::token, ArcadeChoice::arcadePrice))
        return false;
    context.saveBox.save();
    return true;
}

} // namespace qdl
