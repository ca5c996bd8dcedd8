/*
 * Builds the `GameModel` out of the build switches, the settings and the texts. Each helper makes
 * one group of fields as a value, and the constructor moves these into the bases before its body
 * fills the fields that depend on family and language. The promotion is worked out from links that
 * are already in place, so the order of construction matters. After a language change
 * `udtLocaleData` renews the texts alone, and links and paths stay as they were built.
 */
#include "core/gm.hpp"

#include "core/build_switches.hpp"
#include "core/family.hpp"
#include "core/settings.hpp"
#include "core/spellings.hpp"
#include "core/texts.hpp"

#include <fmt/format.h>

#include <utility>

namespace qdl {
namespace {

// The names stand in the order of the `UiTheme` enumerators; they become part of folder and sheet
// names in `makeImagePaths`.
constexpr Spellings<UiTheme::TVN> uiThemes("KDR", "YRB", "TVN");

// `APPID` has two sources: Android takes the package name, and every other platform, the desktop
// included, takes the iOS id.
AppConfig makeAppConfig(const BuildSwitches& build, const Settings& settings) {
    const auto product = settings.product(build.identity.product);
    const Family& family = build.family();
    return {
        .appname = std::string(build.identity.name),
        .version = std::string(build.identity.version),
        .APPID = build.PLATFORM_CURRENT == androidPlatformName ? product.androidPackage : product.iosId,
        .devplf = build.PLATFORM_CURRENT,
        .orient = build.GAME_ORIENTATION,
        .ldb_lldbs = int(family.boardNumbers().size()),
        .gpdfc = family.gpdfc,
        .gpphyON = family.gpphyON,
    };
}

// A master spelled "X" gets "_cls.X_menu" for its menu. `scnstn` is not set here and keeps its
// default, as the language choice does not depend on the master.
SceneNames makeSceneNames(AppCode master) {
    const auto scene = [&](std::string_view kind) { return fmt::format("_cls.{}_{}", spelling(master), kind); };
    return {.scnmnu = scene("menu"),
            .scnstt = scene("shop"),
            .scngp = scene("gp"),
            .scngov = scene("govr"),
            .scnldb = scene("ldb")};
}

// Theme `YRB` gives the folder "_imgThemeYRB/" and the sheet "thmshYRB". The sheets `shui`, `shwd`
// and `shgp` follow the master's code instead, so apps with one master share their names.
ImagePaths makeImagePaths(const Family& family) {
    const std::string code(spelling(family.master));
    const std::string theme(uiThemes.of(family.uitheme));
    return {
        .uitheme = family.uitheme,
        .pthim = std::string(family.imageFolder),
        .shui = code + "shUI",
        .shwd = code + "shWD",
        .shgp = code + "shGP",
        .pthit = "_imgTheme" + theme + "/",
        .thmsh = "thmsh" + theme,
    };
}

Settings::AccountRow accountRow(const BuildSwitches& build, const Settings& settings) {
    const bool isPhone = build.PLATFORM_CURRENT == iosPlatformName || build.PLATFORM_CURRENT == androidPlatformName;
    const bool isOwnProduct = build.identity.product != build.APP_MODE;
    // A product that differs from `APP_MODE` has its own row on any platform; otherwise it takes a
    // phone build and a family with accounts. Everything else falls back to the desktop row.
    const bool hasRow = (isPhone && build.family().hasAccounts) || isOwnProduct;
    const auto row = hasRow ? spelling(build.identity.product) : Settings::desktopAccounts;
    const auto found = settings.accounts.find(std::string(row));
    // A row that the settings lack is no error: the caller gets a default `AccountRow`.
    return found == settings.accounts.end() ? Settings::AccountRow{} : found->second;
}

Accounts makeAccounts(const BuildSwitches& build, const Settings& settings) {
    const auto row = accountRow(build, settings);
    // The desktop takes the iOS accounts, but Android's banner units.
    const auto& account = build.PLATFORM_CURRENT == androidPlatformName ? row.android : row.ios;
    const auto& units = build.PLATFORM_CURRENT == iosPlatformName ? row.ios : row.android;
    return {
        .ana_prvdapi = account.analyticsKey,
        .ana_gaid = account.trackingId,
        .ana_gaidtest = settings.analytics.testTrackingId,
        .Ads_Fuse_APPID = account.videoAppId,
        .Ads_Fuse_ZoneID = account.videoZoneId,
        .Ads_adMob_ID_Banner = units.bannerUnit,
        .Ads_adMob_ID_Interstitial = units.interstitialUnit,
        .fbid = settings.product(build.APP_MODE).socialAppId,
        .ttkey = settings.microblog.consumerKey,
        .ttsct = settings.microblog.consumerSecret,
        .ttcburl = settings.microblog.callback,
    };
}

// The keys equal the field names, so renaming a key in the texts means changing it here too.
RateTexts readRateTexts(const Texts& texts) {
    const auto text = [&](std::string_view key) { return texts.get("Rate", key); };
    return {.trqt = text("trqt"),
            .crqt = text("crqt"),
            .tdn = text("tdn"),
            .cdn = text("cdn"),
            .brate = text("brate"),
            .blater = text("blater"),
            .bcheck = text("bcheck"),
            .bdone = text("bdone"),
            .bthumbup = text("bthumbup")};
}

} // namespace

// Bases are built in the order of the class's base list, whatever the order written here.
// `makePromotion` reads the `Links` base through `*this`, so `Links` must stay ahead of
// `Promotion` in that list. `texts_` and `family_` are set after all bases, which is why the base
// initializers use the parameters.
GameModel::GameModel(const BuildSwitches& build, const Settings& settings, const Texts& texts, DataModule data)
    : AppConfig(makeAppConfig(build, settings)), SceneNames(makeSceneNames(build.APP_MASTER)),
      ImagePaths(makeImagePaths(build.family())), Accounts(makeAccounts(build, settings)),
      Links(makeLinks(build, settings, texts.language())), Promotion(makePromotion(build.APP_MODE, *this)),
      Sharing(makeSharing(build.APP_MODE, build.family(), settings, *this)), DataModule(std::move(data)), texts_(texts),
      family_(build.family()) {
    uipasoy = family_.uipasoy;
    rat_req = family_.rat_req;
    cur_currency = startPurse;
    // This has to run before the next line, which copies the default name it reads. Later calls
    // leave `usr_name` alone, so a typed name survives a change of language.
    udtLocaleData();
    usr_name = usr_dnm;
}

const std::string& SceneNames::sceneName(SceneKind kind) const {
    switch (kind) {
    case SceneKind::menu: return scnmnu;
    case SceneKind::gp: return scngp;
    case SceneKind::govr: return scngov;
    case SceneKind::ldb: return scnldb;
    case SceneKind::shop: return scnstt;
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return scnmnu;
}

void GameModel::udtLocaleData() {
    usr_dnm = texts_.get("System", "dusrnm");
    rat_txt = readRateTexts(texts_);
    for (const auto mode : family_.modes)
        shrmsg[mode] = texts_.ofMode(mode, "shrmsg");
}

} // namespace qdl
