#include "core/gm/promotion.hpp"

#include "core/gm/links.hpp"

#include <algorithm>

namespace qdl {
namespace {

using enum AppCode;

/// In the order of their pictures.
constexpr std::array creatives{KV, KY, Kfar, YRBlia, Yzam, Ypol, Ydov, Ylaq};
/// The monkeys' group, then the sheep's; the pictures are numbered within each.
constexpr std::array wideCreatives{KV, KY, Kfar, YRBlia, Ypol, Yket, Ydov, Yzam, Ytiv, Ywob, Ynuf, Ylaq};
constexpr int monkeyApps = 3;
/// The last wide creative appears among the animated banners only.
constexpr int listedWideCreatives = 11;

/// The master app holds all sheep games, so it promotes the monkeys alone.
bool isPromoted(AppCode app, int position) {
    return app != YRBlia || position <= monkeyApps;
}

void addCreatives(Promotion& promotion, AppCode app, const Links& links) {
    for (int position = 1; const auto promoted : creatives) {
        if (isPromoted(app, position))
            promotion.lnk_adV2.push_back({.creative = position, .link = links.storeLink(promoted), .app = promoted});
        ++position;
    }
}

PromotionRow wideRow(AppCode promoted, int position, const Links& links) {
    const bool isMonkey = position <= monkeyApps;
    return {.group = isMonkey ? 1 : 2,
            .creative = isMonkey ? position : position - monkeyApps,
            .link = links.storeLink(promoted),
            .app = promoted};
}

void addWideCreatives(Promotion& promotion, AppCode app, const Links& links) {
    for (std::size_t index = 0; index < wideCreatives.size(); ++index) {
        const auto position = static_cast<int>(index) + 1;
        const auto row = wideRow(wideCreatives.at(index), position, links);
        if (!isPromoted(app, position) || row.app == app)
            continue;
        promotion.Link_GIF.at(index % promotion.Link_GIF.size()).push_back(row);
        if (position <= listedWideCreatives) {
            promotion.lnk_tadL.push_back(row);
            promotion.ads_avlb.push_back(position);
        }
    }
    promotion.lnk_tadB = promotion.lnk_tadL;
}

AppCode promotedFirst(AppCode app) {
    if (app == YRBlia)
        return KV;
    return app == Yzam ? YRBlia : Yzam;
}

} // namespace

Promotion makePromotion(AppCode app, const Links& links) {
    Promotion promotion;
    addCreatives(promotion, app, links);
    addWideCreatives(promotion, app, links);
    promotion.ads_pmtapp = std::ranges::find(promotion.lnk_adV2, promotedFirst(app), &PromotionRow::app)->creative;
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
