/*
 * Fills `Links` with the maker's pages, a store link for each listed app and a target for each
 * frame of the icon ad. Tables of link forms, one column per market, hold the decisions, and a
 * `LinkBook` turns the chosen form into an address. The running family may add its own links at
 * the end.
 */
#include "core/gm/links.hpp"

#include "core/build_switches.hpp"
#include "core/family.hpp"
#include "core/gm/link_book.hpp"

namespace qdl {
namespace {

using enum AppCode;
using enum LinkForm;

// The columns are the markets: iOS, iOS in China, Android, Android in China, desktop.
constexpr LinkForms released{iosShort, iosPage, androidShort, androidPage, iosPage};
// In the two markets where `released` uses a short link the result is empty; the store pages stay
// the same.
constexpr LinkForms withoutShortLink{none, iosPage, none, androidPage, iosPage};
// Differs from `firstGameIcon` only in the Android column, which leads to the home page here and
// to the trailer there.
constexpr LinkForms firstGame{firstTrailer, firstTrailer, home, firstTrailer, iosPage};
constexpr LinkForms firstGameIcon{firstTrailer, firstTrailer, firstTrailer, firstTrailer, iosPage};
constexpr LinkForms olderGameIcon{firstTrailer, iosPage, firstTrailer, firstTrailer, iosPage};
constexpr LinkForms sheepEditionIcon{iosShort, iosPage, home, firstTrailer, iosPage};
constexpr LinkForms flyingEditionIcon{secondTrailer, iosPage, secondTrailer, secondTrailer, iosPage};

/// In the order of `lnk_adICord`.
constexpr std::array<LinkForms, Links::ads_nIcons> iconForms{firstGameIcon, olderGameIcon,    olderGameIcon,
                                                             olderGameIcon, sheepEditionIcon, sheepEditionIcon,
                                                             released,      flyingEditionIcon};

constexpr std::string_view noStorePage = "xxxxxxxxx";

// The listing selects a table, and the book selects the column. Only `placeholder` skips the book,
// so its text is the same in every market.
std::string storeLink(AppCode app, StoreListing listing, const LinkBook& book) {
    switch (listing) {
    case StoreListing::placeholder: return std::string(noStorePage);
    case StoreListing::trailer: return book.link(app, firstGame);
    case StoreListing::released: return book.link(app, released);
    case StoreListing::pageOnly: return book.link(app, withoutShortLink);
    case StoreListing::none: break;
    }
    return "";
}

// An app whose listing is `none` gets no entry, unless a sold edition adds one for that code
// below. `Links::storeLink` answers an absent entry and an empty link alike.
std::map<AppCode, std::string> storeLinks(const LinkBook& book) {
    std::map<AppCode, std::string> links;
    for (const Family& family : familyTable()) {
        for (const FamilyApp& app : family.apps)
            if (app.listing != StoreListing::none)
                links[app.code] = storeLink(app.code, app.listing, book);
        // Editions come after the family's apps, so one with the same code replaces the link
        // written above. On Android none is added.
        for (const SoldEdition& edition : family.editions)
            if (edition.listedOffAndroid && !book.isAndroid())
                links[edition.product] = storeLink(edition.product, StoreListing::released, book);
    }
    return links;
}

} // namespace

std::string Links::storeLink(AppCode app) const {
    const auto found = ads_lnkapp.find(app);
    return found == ads_lnkapp.end() ? "" : found->second;
}

Links makeLinks(const BuildSwitches& build, const Settings& settings, Language deviceLanguage) {
    const LinkBook book(build, settings, deviceLanguage);
    // The trailer form ignores which app is asked for, so `KV` does not affect `lnk_trl`.
    Links links{
        .lnk_hp = settings.links.home,
        .lnk_fb = settings.links.social,
        .lnk_tt = settings.links.microblog,
        .lnk_wb = settings.links.chineseMicroblog,
        .lnk_trl = book.link(KV, firstTrailer),
        .lnk_sbg = settings.links.faultReport,
        .lnk_sgt = settings.links.suggestion,
        .ads_lnkapp = storeLinks(book),
    };
    // App and form are paired by frame, so both arrays must keep the same order. Frame 4 is
    // `YRBliaB` with `sheepEditionIcon`, which on Android outside China opens the home page.
    for (std::size_t frame = 0; frame < iconForms.size(); ++frame)
        links.lnk_adIC.at(frame) = book.link(Links::lnk_adICord.at(frame), iconForms.at(frame));
    // Runs last, when the shared links are complete, so a family can build on them or replace
    // them. A family without this function skips the step.
    if (const auto addOwnLinks = build.family().ownLinks)
        addOwnLinks(links, build, settings, book);
    return links;
}

} // namespace qdl
