#pragma once

namespace qdl {

class Services;
struct Context;

/// What a monkey game shows while it is played: a random banner at the bottom, and the promoted app's own banner
/// just under the visible top, clear of the score.
void showPlayAds(const Context& context, Services& services);

} // namespace qdl
