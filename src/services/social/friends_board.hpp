#pragma once

#include "services/social/friends.hpp"

namespace qdl {

/// The scale of the theme's pictures that stand in for a photo.
inline constexpr double friendPlaceholderScale = 0.75;

/// Draws a row for each record. The pictures join them as they arrive.
void formLeaderboard(const Context& context, const Handle<Group>& group, std::span<const FriendRecord> records);
/// The same with twenty made-up rows, for work on the layout.
void formTestLeaderboard(const Context& context, const Handle<Group>& group);

} // namespace qdl
