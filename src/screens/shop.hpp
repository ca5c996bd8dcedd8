#pragma once

#include <vector>

namespace qdl {

struct Context;
struct MenuMode;

bool isModeOpen(const Context& context, const MenuMode& mode);
bool isLevelOpen(const Context& context, const MenuMode& mode, int level);
/// Ascending.
std::vector<int> openLevels(const Context& context, const MenuMode& mode);

/// A mode's first level is free. Does nothing when it is open already.
void unlockFirstLevel(const Context& context, const MenuMode& mode);

/// Each returns false, and changes nothing, when the purse holds too little.
bool buyMode(const Context& context, const MenuMode& mode);
bool buyLevel(const Context& context, const MenuMode& mode, int level);
bool buyArcadeGame(const Context& context);

} // namespace qdl
