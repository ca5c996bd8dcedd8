#pragma once

#include "monkey/flying/flying_run.hpp"

namespace qdl {

struct Context;

/// At start-up: the edition's catalogue with the saved unlock flags, and the saved outfit, each entry checked
/// against its slot. Both, and the world, go back into the save box.
void restoreWardrobe(const Context& context, FlyingRun& run);

/// Puts the outfit, the world and the unlock flags into the save box, which saves later.
void storeWardrobe(const Context& context, const FlyingRun& run);

/// `randomSetting("KY")`: an owned item drawn for every slot, the world among them, stored as the outfit. The box
/// is saved later, with the scene.
void randomSetting(const Context& context, FlyingRun& run);

} // namespace qdl
