#include "core/gm/promotion.hpp"

#include "core/family.hpp"
#include "core/gm/links.hpp"

#include <algorithm>
#include <utility>

namespace qdl {
namespace {

/// The last wide creative appears among the animated banners only.
constexpr int listedWideCreatives = 11;

struct Promoted {
    AppCode app;
    int group;
    HouseAd ad;
};

/// Every app that has a picture of `kind`, in the order of the pictures: by group, then by number.
std::vector<Promoted> promotedBy(int HouseAd::*kind) {
    std::vector<Promoted> apps;
    for (const Family& family : familyTable())
        for (const FamilyApp& app : family.apps)
            if (app.ad.*kind > 0)
                apps.push_back({app.code, family.adGroup, app.ad});
    std::ranges::sort(apps, {}, [&](const Promoted& promoted) { return std::pair{promoted.group, promoted.ad.*kind}; });
    return apps;
}

/// The running app's own house ad, and its family's group.
Promoted own(AppCode app) {
    for (const Family& family : familyTable())
        for (const FamilyApp& row : family.apps)
            if (row.code == app)
                return {app, family.adGroup, row.ad};
    return {app, 0, {}};
}

bool isPromoted(const Promoted& self, const Promoted& promoted) {
    return !self.ad.promotesOtherGroups || promoted.group != self.group;
}

void addCreatives(Promotion& promotion, const Promoted& self, const Links& links) {
    for (const Promoted& promoted : promotedBy(&HouseAd::creative))
        if (isPromoted(self, promoted))
            promotion.lnk_adV2.push_back(
                {.creative = promoted.ad.creative, .link = links.storeLink(promoted.app), .app = promoted.app});
}

void addWideCreatives(Promotion& promotion, const Promoted& self, const Links& links) {
    const auto wide = promotedBy(&HouseAd::wide);
    for (std::size_t index = 0; index < wide.size(); ++index) {
        const Promoted& promoted = wide.at(index);
        const auto position = static_cast<int>(index) + 1;
        if (!isPromoted(self, promoted) || promoted.app == self.app)
            continue;
        const PromotionRow row{.group = promoted.group,
                               .creative = promoted.ad.wide,
                               .link = links.storeLink(promoted.app),
                               .app = promoted.app};
        promotion.Link_GIF.at(index % promotion.Link_GIF.size()).push_back(row);
        if (position <= listedWideCreatives) {
            promotion.lnk_tadL.push_back(row);
            promotion.ads_avlb.push_back(position);
        }
    }
    promotion.lnk_tadB = promotion.lnk_tadL;
}

} // namespace

Promotion makePromotion(AppCode app, const Links& links) {
    Promotion promotion;
    const Promoted self = own(app);
    addCreatives(promotion, self, links);
    addWideCreatives(promotion, self, links);
    const int seed = self.ad.seed;
    promotion.ads_pmtapp = std::ssize(promotion.lnk_tadL) < seed ? 1 : seed;
    return promotion;
}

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
