/*
 * Logs a visit to the main menu together with the player's coins and tokens and the unlock count
 * from the saved progress.
 */
#include "screens/menu_events.hpp"

#include "framework/context.hpp"

namespace qdl {

void logMainMenu(const Context& context) {
    const Purse& purse = context.GM.cur_currency;
    context.log.logEvent(
        "enter_menuMain",
        {{"coins", purse.coins}, {"tokens", purse.tokens}, {"lvUnlocks", context.saveBox.progress().nlvulk}});
}

} // namespace qdl
