/*
 * Copies the table of creatives, drops the rows of the running app itself and shuffles what is
 * left.
 */
#include "services/stand_ins/house_creatives.hpp"

#include "framework/context.hpp"

namespace qdl {

std::vector<PromotionRow> shuffledCreatives(const Context& context) {
    auto rows = context.GM.lnk_adV2;
    std::erase_if(rows, [&](const PromotionRow& row) { return row.app == context.build.APP_MODE; });
    context.platform.cosmetic.shuffle(rows);
    return rows;
}

} // namespace qdl
