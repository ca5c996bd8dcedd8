/*
 * Takes a built Modules from adding its scenes to the first scene change, in the fixed order of
 * startUp(). The scenes come first and are checked against the family's row, so a gap shows at
 * once and not on some later scene change. Then come language, analytics, clock, sound and ads,
 * followed by the steps that move saved state into GM and set up the boards. The steps share state
 * through `app`, so one may depend on what an earlier one left there.
 */
#include "app/start_up.hpp"

#include "app/app_listeners.hpp"
#include "app/modules.hpp"
#include "app/save_notices.hpp"
#include "build_settings.hpp"
#include "framework/dialogs/message.hpp"
#include "framework/language_change.hpp"
#include "framework/util/maker_jingle.hpp"
#include "framework/volume.hpp"
#include "platform/base/error.hpp"

#include <fmt/format.h>

namespace qdl {
namespace {

constexpr Millis firstFade = 500ms;
constexpr Color debugBackground{0, 0, 1};

/// The family's row names the scenes that its code must bring.
void checkScenes(const Modules& app) {
    for (const SceneKind kind : app.build.family().scenes)
        if (const std::string& name = app.GM.sceneName(kind); !app.platform.scenes.has(name))
            throw Error(fmt::format("the family {} has no scene {}", spelling(app.build.APP_MASTER), name));
}

void reportModules(const Modules& app) {
    app.platform.console.print("promo ads {}", app.GM.ads_pmtapp.value_or(0));
    for (const char* module : {"lib_ads", "lib_networks", "lib_qdls", "mng", "saveBox"})
        app.platform.console.print("{} loaded", module);
}

void settleLanguage(Modules& app) {
    // A saved choice counts only in a family that asks for the language; the others keep
    // globals.lng, which Modules set from the device. An asking family falls back on the same
    // value while nothing is saved.
    applyLanguage(app.context,
                  app.build.family().asksLanguage ? app.saveBox.lngset.value_or(app.globals.lng) : app.globals.lng);
    app.platform.console.line("udtLocaleData called");
}

void startAnalytics(Modules& app) {
    const DeviceInfo& device = app.platform.device.info();
    app.platform.device.startAnalytics(app.GM.ana_prvdapi);
    app.log.logEvent("section_start");
    app.log.logEvent("section_info", {{"model", device.model},
                                      {"archInfo", device.architecture},
                                      {"platformVer", device.platformVersion},
                                      {"appVersion", app.GM.version},
                                      {"engineBuild", build::version},
                                      {"localeLang", device.language},
                                      {"localeID", device.localeId}});
    app.platform.device.startWebAnalytics(app.GM.ana_gaid, app.GM.ana_gaidtest);
}

void startClock(Modules& app) {
    const Date now = app.platform.device.localDate();
    app.platform.console.print("{}/{}/{} {}:{:02}", now.year, now.month, now.day, now.hour, now.min);
    app.clock.initTimer();
}

void seedChance(Platform& platform) {
    // Replaces the seed that the platform was built with, so draws made from platform.random
    // before this step have no bearing on later ones. Two starts that read the same time begin
    // with the same seed.
    const auto now = static_cast<std::uint64_t>(platform.device.unixTime());
    platform.random.reseed(now);
}

void playJingle(Modules& app) {
    if (!app.build.debug.DEBUG_ON)
        app.platform.audio.play({drawMakerJingle(app.platform.cosmetic)});
}

void startAds(Modules& app) {
    if (!app.build.ADS_ON)
        return;
    app.services.ads.init();
    app.services.ads.initVideoAds();
}

void applyDebugAids(Modules& app) {
    const DebugSwitches& debug = app.build.debug;
    if (debug.DEBUG_BlueBackground)
        app.platform.stage.background = debugBackground;
    if (debug.DEBUG_ShowFPS)
        app.clock.initFPS();
    // Must come before restorePlayer(), which looks up the typed name in the same save file.
    if (debug.DEBUG_DeleteSaveData)
        app.saveFile.deleteSaveFile();
    if (debug.DEBUG_ListFonts)
        for (const std::string& font : app.platform.assets.namesIn("fonts"))
            app.platform.console.line(font);
}

void restorePlayer(Modules& app) {
    // The default also goes into the save box, so the save near the end of startUp() includes it.
    if (app.saveBox.username.empty())
        app.saveBox.username = app.GM.usr_dnm;
    app.GM.user_name = app.saveBox.username;
    // Two names are set: user_name from the save box, and usr_name from what was typed for this
    // app's mode. A typed name that is absent or empty gives usr_dnm.
    const std::string typed = app.saveFile.typedName(app.build.APP_MODE).value_or("");
    app.GM.usr_name = typed.empty() ? app.GM.usr_dnm : typed;
    app.GM.cur_currency = app.saveBox.purse();
}

void reportSaveBox(const Modules& app) {
    const Console& console = app.platform.console;
    if (app.saveBox.isFirstRun())
        console.line("status data initiated");
    console.line(app.build.PLATFORM_CURRENT);
    console.print("saveBox initialized: {}", spelling(app.build.APP_MASTER));
}

void reportIdentity(const Modules& app) {
    app.platform.console.print("{} {} {}", app.GM.appname, spelling(app.build.APP_MODE), app.GM.APPID);
}

void goToFirstScene(Modules& app) {
    const Family& family = app.build.family();
    // While lngset is empty, an asking family opens the language scene, which addFamilyScenes()
    // added under GM.scnstn. Once it holds a choice, the family's own first scene opens.
    const bool asksForLanguage = family.asksLanguage && !app.saveBox.lngset;
    app.platform.console.line("goingFirstScene");
    app.platform.scenes.gotoScene(
        asksForLanguage ? app.GM.scnstn : app.GM.sceneName(family.firstScene),
        {.effect = SceneEffect::fade, .time = firstFade, .params = {{"setting", "lanSelect"}}});
    app.platform.console.line("to next scene");
}

} // namespace

void startUp(Modules& app) {
    app.platform.audio.reserveChannels(reservedChannels);
    addFamilyScenes(app);
    // Needs the scenes added just above; run any earlier, it would throw for the first scene that
    // the row names.
    checkScenes(app);
    app.platform.device.alertLook = [&context = app.context](const Alert& alert) { showDeviceAlert(context, alert); };
    reportModules(app);
    settleLanguage(app);
    startAnalytics(app);
    startClock(app);
    playJingle(app);
    startAds(app);
    reportSaveBox(app);
    seedChance(app.platform);
    applyDebugAids(app);
    restorePlayer(app);
    app.boards.initLocalLeaderboard(app.build.family().boardNumbers(), app.build.APP_MASTER, app.GM.ldb_nm,
                                    app.GM.ldb_scr);
    addAppListeners(app);
    initVolume(app.context);
    reportIdentity(app);
    app.saveBox.save();
    // Comes after the save, so the notice of the present state covers trouble known by then, and
    // the listener tells of later changes.
    tellSaveTroubles(app);
    goToFirstScene(app);
}

} // namespace qdl
