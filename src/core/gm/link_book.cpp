/*
 * Chooses the address behind a link from the platform, the device language and the settings. The
 * constructor fixes the market once; `link` then either resolves a given form or first picks the
 * form from the market's column. Forms that need an id are joined by `page`, which yields an empty
 * string when a part is absent.
 */
#include "core/gm/link_book.hpp"

#include "core/build_switches.hpp"

namespace qdl {
namespace {

Market marketOf(const BuildSwitches& build, bool isChinese) {
    if (build.PLATFORM_CURRENT == iosPlatformName)
        return isChinese ? Market::iosChina : Market::ios;
    if (build.PLATFORM_CURRENT == androidPlatformName)
        return isChinese ? Market::androidChina : Market::android;
    return Market::desktop;
}

// Joins both parts or gives nothing, so a link never consists of an address without its id.
std::string page(const std::string& address, const std::string& id) {
    return address.empty() || id.empty() ? "" : address + id;
}

} // namespace

// `market_` is computed from `isChinese_`, so `isChinese_` must stay declared before it. The
// settings are held by reference and must outlive the book.
LinkBook::LinkBook(const BuildSwitches& build, const Settings& settings, Language deviceLanguage)
    : settings_(settings), isChinese_(deviceLanguage == Language::zhHans), usesSecondStore_(build.Build_Amazon),
      market_(marketOf(build, isChinese_)) {}

std::string LinkBook::link(AppCode app, LinkForm form) const {
    const auto product = settings_.product(app);
    switch (form) {
    case LinkForm::none: break;
    case LinkForm::home: return settings_.links.home;
    case LinkForm::firstTrailer: return trailer(settings_.links.firstTrailer);
    case LinkForm::secondTrailer: return trailer(settings_.links.secondTrailer);
    case LinkForm::iosShort: return product.iosShortLink;
    case LinkForm::iosPage: return page(settings_.storePages.ios, product.iosId);
    case LinkForm::iosStoreApp: return page(settings_.storePages.iosStoreApp, product.iosId);
    case LinkForm::androidShort: return product.androidShortLink;
    case LinkForm::androidPage: return androidPage(product);
    }
    return {};
}

std::string LinkBook::link(AppCode app, const LinkForms& forms) const {
    // The market's value is the index: `Market::androidChina` is 3 and picks the fourth form.
    return link(app, forms.at(static_cast<std::size_t>(market_)));
}

std::string LinkBook::trailer(const Settings::Trailer& forms) const {
    return isChinese_ ? forms.chineseHost : forms.shortLink;
}

// A product without a package of its own in the second store uses its usual one there. The store
// itself does not fall back: without a `secondAndroid` address the link is empty.
std::string LinkBook::androidPage(const Settings::Product& product) const {
    if (!usesSecondStore_)
        return page(settings_.storePages.android, product.androidPackage);
    return page(settings_.storePages.secondAndroid,
                product.secondStorePackage.empty() ? product.androidPackage : product.secondStorePackage);
}

} // namespace qdl
