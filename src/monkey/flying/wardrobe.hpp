#pragma once

#include "core/save_data.hpp"
#include "monkey/flying/flying_run.hpp"
#include "platform/base/random.hpp"

namespace qdl {

struct Context;

/// At start-up: the edition's catalogue with the saved unlock flags, and the saved outfit, each entry checked
/// against its slot; both go back into the box, and so does the world.
void restoreWardrobe(FlyingRun& run, SaveData& box, bool isPaid);

/// Puts the outfit, its world and the unlock flags into the box, which saves later.
void storeWardrobe(const FlyingRun& run, SaveData& box);

/// `randomSetting("KY")`: an owned item drawn for every slot, the world among them.
void randomSetting(FlyingRun& run, Random& random);

/// The same from a screen's Random button: with the rules' chance, and the outfit's world made the play world.
void dressAtRandom(const Context& context, FlyingRun& run);

} // namespace qdl
