#pragma once

namespace qdl {

class Services;
struct Context;

/// What a monkey game's menu shows as it comes in: the promoted app's full-screen advertisement when there is one
/// to show, else a random one, with a popup made ready for the result screen.
void showMenuAds(const Context& context, Services& services);

} // namespace qdl
