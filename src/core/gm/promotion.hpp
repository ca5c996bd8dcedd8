#pragma once

#include "core/codes.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qdl {

struct Family;
struct Links;

/// One app as a house ad shows it.
struct PromotionRow {
    int group = 1;    ///< the wide creatives come in two groups: 1 monkeys, 2 sheep
    int creative = 1; ///< its picture is "_aV2_" + creative
    std::string link;
    AppCode app = AppCode::KV;
};

struct Promotion {
    std::vector<PromotionRow> lnk_adV2; ///< the creatives of the house ads and the scene UI; at least three
    std::vector<PromotionRow> lnk_tadL; ///< wide creatives for the large place, without this app
    std::vector<PromotionRow> lnk_tadB; ///< the same for the banner place
    std::vector<int> ads_avlb;          ///< their positions, from 1, in the list of all wide creatives
    std::array<std::vector<PromotionRow>, 3> Link_GIF; ///< three columns of animated banners, without this app
    std::optional<int> ads_pmtapp; ///< row of `lnk_adV2`, from 1, of the first full-screen house ad, which clears it

    int adsV2_adsets() const { return static_cast<int>(lnk_adV2.size()); }
};

enum class BannerPosition : std::uint8_t { top, bottom };

struct AdPacing {
    bool ads_rldbn = false;                         ///< a house banner is up and waits to be replaced
    int ads_cdrldbn = 360;                          ///< frames that it stays
    int ads_cntrldbn = 0;                           ///< frames left
    BannerPosition ads_posbn = BannerPosition::top; ///< where the next banner goes
    double rshwadi = 1;                             ///< chance that a pause shows the promotion panel

    /// Counts one frame of a house banner's stay. True on the frame in which it is to be replaced.
    bool countBannerFrame();
};

Promotion makePromotion(AppCode app, const Links& links);
/// The same, from the house ads of `families` in place of the family table.
Promotion makePromotion(std::span<const Family> families, AppCode app, const Links& links);

} // namespace qdl
