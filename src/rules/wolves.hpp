#pragma once

namespace qdl {

class Actor;
class Random;

/// The values are the frame sets of the wolves' sheet.
enum class WolfType { normal = 1, red, white, boss, disguised, secondDisguise = 8 };

WolfType typeOf(const Actor& wolf);

/// Gives a new white wolf or boss its hit points. Any other keeps its one.
void toughen(Actor& wolf, Random& random);

} // namespace qdl
