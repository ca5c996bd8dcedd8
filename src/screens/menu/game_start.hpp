#pragma once

#include "core/gm/run_state.hpp"

namespace qdl {

struct Context;
struct MenuMode;

/// Loads the purse, restores the mode after an arcade game, and clears what the last game has left behind.
void resetHandOver(const Context& context);

/// Makes `mode` the one that the next game plays and that its score is entered for.
void chooseMode(const Context& context, const MenuMode& mode);

/// Starts a game, drawing from what is unlocked whatever `wish` leaves open. With no mode to draw it does nothing.
void randomStart(const Context& context, const QuickStart& wish = {});

} // namespace qdl
