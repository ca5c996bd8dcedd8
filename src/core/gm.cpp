#include "core/gm.hpp"

#include "core/build_switches.hpp"
#include "core/settings.hpp"
#include "core/spellings.hpp"
#include "core/texts.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace qdl {
namespace {

struct MasterValues {
    AppCode master = AppCode::KV;
    UiTheme uitheme = UiTheme::KDR;
    int ldb_lldbs = 0;
    int uipasoy = 0;
    int rat_req = 2;
    int gpdfc = 0;
    bool gpphyON = false;
};

constexpr auto masterValues = std::to_array<MasterValues>({
    {.master = AppCode::YRBlia, .uitheme = UiTheme::YRB, .ldb_lldbs = 8},
    {.master = AppCode::TVNxor, .uitheme = UiTheme::TVN},
    {.master = AppCode::Kfar, .ldb_lldbs = 4},
    {.master = AppCode::KY, .ldb_lldbs = 1, .uipasoy = 64, .rat_req = 0, .gpdfc = 1, .gpphyON = true},
});

constexpr Spellings<UiTheme::TVN> uiThemes("KDR", "YRB", "TVN");

MasterValues valuesOf(AppCode master) {
    const auto* found = std::ranges::find(masterValues, master, &MasterValues::master);
    return found == masterValues.end() ? MasterValues{} : *found;
}

AppConfig makeAppConfig(const BuildSwitches& build, const Settings& settings) {
    const auto product = settings.product(build.identity.product);
    const auto values = valuesOf(build.APP_MASTER);
    return {
        .appname = std::string(build.identity.name),
        .version = std::string(build.identity.version),
        .APPID = build.PLATFORM_CURRENT == androidPlatformName ? product.androidPackage : product.iosId,
        .devplf = build.PLATFORM_CURRENT,
        .orient = build.GAME_ORIENTATION,
        .ldb_lldbs = values.ldb_lldbs,
        .gpdfc = values.gpdfc,
        .gpphyON = values.gpphyON,
    };
}

SceneNames makeSceneNames(AppCode master) {
    const auto scene = [&](std::string_view kind) { return fmt::format("_cls.{}_{}", spelling(master), kind); };
    return {.scnmnu = scene("menu"),
            .scnstt = scene("shop"),
            .scngp = scene("gp"),
            .scngov = scene("govr"),
            .scnldb = scene("ldb")};
}

ImagePaths makeImagePaths(AppCode master) {
    const std::string code(spelling(master));
    const auto uitheme = valuesOf(master).uitheme;
    const std::string theme(uiThemes.of(uitheme));
    return {
        .uitheme = uitheme,
        .pthim = "_img" + code + "/",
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
    const auto row = isPhone || isOwnProduct ? spelling(build.identity.product) : Settings::desktopAccounts;
    const auto found = settings.accounts.find(std::string(row));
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

GameModel::GameModel(const BuildSwitches& build, const Settings& settings, const Texts& texts, DataModule data)
    : AppConfig(makeAppConfig(build, settings)), SceneNames(makeSceneNames(build.APP_MASTER)),
      ImagePaths(makeImagePaths(build.APP_MASTER)), Accounts(makeAccounts(build, settings)),
      Links(makeLinks(build, settings, texts.language())), Promotion(makePromotion(build.APP_MODE, *this)),
      Sharing(makeSharing(build.APP_MODE, settings, *this)), DataModule(std::move(data)), texts_(texts),
      master_(build.APP_MASTER) {
    const auto values = valuesOf(master_);
    uipasoy = values.uipasoy;
    rat_req = values.rat_req;
    cur_currency = startPurse;
    udtLocaleData();
    usr_name = usr_dnm;
}

void GameModel::udtLocaleData() {
    usr_dnm = texts_.get("System", "dusrnm");
    rat_txt = readRateTexts(texts_);
    for (const auto mode : playableModes(master_))
        shrmsg[mode] = texts_.ofMode(mode, "shrmsg");
}

} // namespace qdl
