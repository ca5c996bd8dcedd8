/*
 * Selects which apps the running app advertises and paces the house banner. `makePromotion`
 * collects the apps that have a picture, sorts them, drops those the running app does not promote
 * and attaches their store links. The finished `lnk_adV2` then decides the first full-screen ad.
 * `countBannerFrame` is separate and works on the counters of `AdPacing` alone.
 */
#include "core/gm/promotion.hpp"

#include "core/family.hpp"
#include "core/gm/links.hpp"

#include <algorithm>
#include <iterator>
#include <span>
#include <utility>

namespace qdl {
namespace {

// A family table row reduced to what selection and sorting need; the group comes from the family,
// not from the app.
struct Promoted {
    AppCode app;
    int group;
    HouseAd ad;
};

/// Every app that has a picture of `kind`, in the order of the pictures: by group, then by number.
std::vector<Promoted> promotedBy(std::span<const Family> families, int HouseAd::*kind) {
    std::vector<Promoted> apps;
    for (const Family& family : families)
        for (const FamilyApp& app : family.apps)
            if (app.ad.*kind > 0)
                apps.push_back({app.code, family.adGroup, app.ad});
    // The group outranks the number: the pairs (2, 1), (1, 2), (1, 1) end up as (1, 1), (1, 2),
    // (2, 1).
    std::ranges::sort(apps, {}, [&](const Promoted& promoted) { return std::pair{promoted.group, promoted.ad.*kind}; });
    return apps;
}

/// The running app's own house ad, and its family's group.
Promoted own(std::span<const Family> families, AppCode app) {
    for (const Family& family : families)
        for (const FamilyApp& row : family.apps)
            if (row.code == app)
                return {app, family.adGroup, row.ad};
    // An app that no family lists gets group 0 and a default house ad, so a promotion is still
    // built for it.
    return {app, 0, {}};
}

// Without `promotesOtherGroups` everything passes, the running app included; `addWideCreatives`
// therefore excludes that app itself.
bool isPromoted(const Promoted& self, const Promoted& promoted) {
    return !self.ad.promotesOtherGroups || promoted.group != self.group;
}

void addCreatives(Promotion& promotion, std::span<const Family> families, const Promoted& self, const Links& links) {
    for (const Promoted& promoted : promotedBy(families, &HouseAd::creative))
        if (isPromoted(self, promoted))
            promotion.lnk_adV2.push_back(
                {.creative = promoted.ad.creative, .link = links.storeLink(promoted.app), .app = promoted.app});
}

void addWideCreatives(Promotion& promotion, std::span<const Family> families, const Promoted& self,
                      const Links& links) {
    const auto wide = promotedBy(families, &HouseAd::wide);
    for (std::size_t index = 0; index < wide.size(); ++index) {
        const Promoted& promoted = wide.at(index);
        // Position and column count the full sorted list, including skipped rows. With four wide
        // creatives and the running app second, the positions are 1, 3 and 4, and the columns 0, 2
        // and 0, so column 1 stays empty.
        const auto position = static_cast<int>(index) + 1;
        if (!isPromoted(self, promoted) || promoted.app == self.app)
            continue;
        const PromotionRow row{.group = promoted.group,
                               .creative = promoted.ad.wide,
                               .link = links.storeLink(promoted.app),
                               .app = promoted.app};
        promotion.Link_GIF.at(index % promotion.Link_GIF.size()).push_back(row);
        // `lnk_tadL` and `ads_avlb` grow together, so the same index in both means the same
        // creative. One that is only animated appears in `Link_GIF` alone.
        if (!promoted.ad.wideAnimatedOnly) {
            promotion.lnk_tadL.push_back(row);
            promotion.ads_avlb.push_back(position);
        }
    }
    promotion.lnk_tadB = promotion.lnk_tadL;
}

} // namespace

Promotion makePromotion(AppCode app, const Links& links) {
    return makePromotion(familyTable(), app, links);
}

Promotion makePromotion(std::span<const Family> families, AppCode app, const Links& links) {
    Promotion promotion;
    const Promoted self = own(families, app);
    addCreatives(promotion, families, self, links);
    addWideCreatives(promotion, families, self, links);
    // Searches the filtered rows, so `addCreatives` must have run. A seed in the third row gives
    // 3; a seed that was filtered out, or an empty list, gives 1.
    const auto seeded = std::ranges::find(promotion.lnk_adV2, self.ad.seed, &PromotionRow::app);
    promotion.ads_pmtapp = seeded == promotion.lnk_adV2.end()
                               ? 1
                               : static_cast<int>(std::distance(promotion.lnk_adV2.begin(), seeded)) + 1;
    return promotion;
}

// The counter moves only while `ads_rldbn` is set. From a counter of 360, 360 calls return false
// and the next returns true, clears the flag and refills the counter. The flag must be set again
// before another countdown starts. With the initial counter of 0 the first counted call returns
// true at once.
bool AdPacing::countBannerFrame() {
    if (!ads_rldbn)
        return false;
    if (ads_cntrldbn > 0) {
        --ads_cntrldbn;
        return false;
    }
    ads_rldbn = false;
    ads_cntrldbn = ads_cdrldbn;
    return true;
}

} // namespace qdl
