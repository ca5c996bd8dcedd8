#pragma once

#include "core/codes.hpp"
#include "platform/widgets/scroll_view.hpp"

namespace qdl {

struct Context;

/// The leaderboards' list: as wide as the content at most, between two bars that also go into `parent`.
Handle<ScrollView> genScrollView(const Context& context, const Handle<Group>& parent);

/// Writes the rows of a local board into such a list, the player's own in red.
void formLocalLeaderboard(const Context& context, const Handle<ScrollView>& list, AppCode prefix, int id);

} // namespace qdl
