#pragma once

#include "core/codes.hpp"
#include "core/language.hpp"

#include <array>
#include <map>
#include <string>

namespace qdl {

struct BuildSwitches;
struct Settings;

/// Links to the maker's pages and apps. One that the settings do not give is empty.
struct Links {
    std::string lnk_hp;  ///< home page
    std::string lnk_fb;  ///< social page
    std::string lnk_tt;  ///< microblog page
    std::string lnk_wb;  ///< profile on the Chinese microblog
    std::string lnk_trl; ///< first trailer
    std::string lnk_vid; ///< this app's trailer
    std::string lnk_sbg; ///< fault-report page
    std::string lnk_sgt; ///< suggestion page

    std::array<std::string, 2> lnk_plus;       ///< the other editions: BLUE (or PLUS), then the master app or PINK
    std::map<AppCode, std::string> ads_lnkapp; ///< store link by app

    static constexpr int ads_nIcons = 8; ///< frames of the icon ad
    /// The app on each frame of the icon ad.
    static constexpr std::array<AppCode, ads_nIcons> lnk_adICord{AppCode::KV,     AppCode::Kmu,     AppCode::KmuVex,
                                                                 AppCode::Kzup,   AppCode::YRBliaB, AppCode::YRBliaP,
                                                                 AppCode::YRBlia, AppCode::KYP};
    std::array<std::string, ads_nIcons> lnk_adIC; ///< the link of each frame

    /// Empty for an app without an entry in `ads_lnkapp`.
    std::string storeLink(AppCode app) const;
};

/// The form of a link depends on the platform and on the device's language at start.
Links makeLinks(const BuildSwitches& build, const Settings& settings, Language deviceLanguage);

} // namespace qdl
