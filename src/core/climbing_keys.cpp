/*
 * Lists the climbing game's saved keys once, in a lambda whose type alone yields climbingKeys.
 */
#include "core/climbing_keys.hpp"

#include "core/save_keys.hpp"

namespace qdl {
namespace {

constexpr auto climbingListing = [](const auto& box, ClimbingKeys& data) {
    using saved::Bounded;
    constexpr int looks = 4;
    box.key("cur_chr", Bounded{data.cur_chr, 1, looks});
    box.key("cur_tileO", Bounded{data.cur_tileO, 1, looks});
    box.key("cur_tileX", Bounded{data.cur_tileX, 1, looks});
    box.key("hscr_cls", data.hscr_cls);
    box.key("hscr_acd", data.hscr_acd);
    box.key("hscr_zen", data.hscr_zen);
    box.key("hscr_rly", data.hscr_rly);
};

} // namespace

// The header's extern declaration gives this constant external linkage; without it, constexpr
// would keep it private to this file.
constexpr OwnKeys climbingKeys = ownKeysOf<decltype(climbingListing)>();

} // namespace qdl
