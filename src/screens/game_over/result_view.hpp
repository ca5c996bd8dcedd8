#pragma once

#include "platform/display/group.hpp"
#include "screens/game_over/hero.hpp"

namespace qdl {

struct Context;
struct GameResult;

/// The mode's name, its hero in the mood of the result, the score and the best, and the earnings: on the right of a
/// wide screen, below on an upright one.
void genResultView(const Context& context, const Handle<Group>& parent, const GameResult& result,
                   HeroPainter paintHero);

} // namespace qdl
