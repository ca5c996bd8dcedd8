#pragma once

#include "core/gm/run_state.hpp"

#include <vector>

namespace qdl {

struct Context;
struct MenuMode;

/// The hand-over that every visit to the rabbit menu starts from: the purse, the mode and its best, and a clean
/// slate of the last game.
void prepareMenuVisit(const Context& context);

/// Makes `mode` the one that is chosen, played and entered on its board.
void chooseRabbitMode(const Context& context, const MenuMode& mode);

/// Starts what `wish` asks for, drawing a mode among the unlocked ones and a level among its unlocked ones where it
/// leaves them open. Returns false, and does nothing, when there is nothing to draw from.
bool quickStart(const Context& context, const QuickStart& wish = {});

} // namespace qdl
