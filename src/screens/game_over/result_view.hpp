#pragma once

#include "platform/display/group.hpp"

namespace qdl {

struct Context;
struct GameResult;

/// The mode's name, its hero in the mood of the result, the score and the best, and on the right the earnings.
void genResultView(const Context& context, const Handle<Group>& parent, const GameResult& result);

} // namespace qdl
