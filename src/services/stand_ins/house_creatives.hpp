#pragma once

#include <vector>

namespace qdl {

struct Context;
struct PromotionRow;

/// What the stand-in ad networks have to show: the house creatives of our other apps, in a random order.
std::vector<PromotionRow> shuffledCreatives(const Context& context);

} // namespace qdl
