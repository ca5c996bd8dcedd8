#pragma once

#include "core/codes.hpp"
#include "core/language.hpp"
#include "core/settings.hpp"

#include <array>
#include <cstdint>
#include <string>

namespace qdl {

struct BuildSwitches;

/// Where a player is. Short links and the usual video host cannot be reached from mainland China.
enum class Market : std::uint8_t { ios, iosChina, android, androidChina, desktop };

enum class LinkForm : std::uint8_t {
    none,
    home,
    firstTrailer,
    secondTrailer,
    iosShort,
    iosPage,
    iosStoreApp,
    androidShort,
    androidPage,
};

/// The form that a link takes in each market, in the order of `Market`.
using LinkForms = std::array<LinkForm, static_cast<std::size_t>(Market::desktop) + 1>;

/// Puts links together from the settings, for one platform and device language.
class LinkBook {
public:
    LinkBook(const BuildSwitches& build, const Settings& settings, Language deviceLanguage);

    /// Empty if the settings lack a part of it.
    std::string link(AppCode app, LinkForm form) const;
    std::string link(AppCode app, const LinkForms& forms) const;

    Market market() const { return market_; }
    bool isAndroid() const { return market_ == Market::android || market_ == Market::androidChina; }

private:
    std::string trailer(const Settings::Trailer& forms) const;
    std::string androidPage(const Settings::Product& product) const;

    const Settings& settings_;
    bool isChinese_;
    bool usesSecondStore_;
    Market market_;
};

} // namespace qdl
