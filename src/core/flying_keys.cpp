/*
 * Lists the flying game's save keys once, each beside its field in `FlyingKeys` and some with a
 * range, and makes the constant `flyingKeys` from that list.
 */
#include "core/flying_keys.hpp"

#include "core/save_keys.hpp"

namespace qdl {
namespace {

constexpr auto flyingListing = [](const auto& box, FlyingKeys& data) {
    using saved::AnyTable;
    using saved::Bounded;
    constexpr int worlds = 12;
    constexpr int difficulties = 4;
    box.key("cur_wld", Bounded{data.cur_wld, 1, worlds});
    // Names the key without a field, so `FlyingKeys` carries nothing of this table.
    box.key("cur_wldset", AnyTable{});
    box.key("cur_chrset", data.cur_chrset);
    box.key("cur_cprtset", data.cur_cprtset);
    box.key("cur_diffc", Bounded{data.cur_diffc, 1, difficulties});
    box.key("cur_currency", data.cur_currency);
    box.key("r_hiscore", data.r_hiscore);
    box.key("r_ttlscr", data.r_ttlscr);
    box.key("r_ttlearncoins", data.r_ttlearncoins);
    box.key("r_ttlearngems", data.r_ttlearngems);
};

} // namespace

// Only the type of the captureless lambda is passed on. The `extern` declaration in the header
// gives this constant external linkage, without which the family's row could not take its address.
constexpr OwnKeys flyingKeys = ownKeysOf<decltype(flyingListing)>();

} // namespace qdl
