#pragma once

#include "monkey/flying/flying_run.hpp"
#include "platform/display/group.hpp"

namespace qdl {

class Services;
struct Context;

/// Settles a crashed run in the play scene's `view`: medal, rewards, records and boards at once, then the score
/// counting up, and the ways on.
void openResultPanel(const Context& context, Services& services, FlyingRun& run, const Handle<Group>& view,
                     int flyScore, int difficulty);

} // namespace qdl
