/*
 * Ties the platform's events to the app for the whole run: system events are logged and lead to
 * pausing or saving, and frames drive the change of banners. The listeners are registered under
 * the app's owner and hold the modules by reference, so the modules must outlive them.
 */
#include "app/app_listeners.hpp"

#include "app/modules.hpp"
#include "framework/rewards/rewards.hpp"
#include "framework/scene_ui/scene_ui.hpp"

namespace qdl {
namespace {

void onStart(Modules& app) {
    app.log.logEvent("app_start");
    if (!app.build.debug.DEBUG_NoNetworkLogin)
        app.services.network.init();
}

void onSuspend(Modules& app) {
    app.log.logEvent("app_suspend");
    // A game that is already paused, or that forbids pausing, gets no new request; the save below
    // is made in any case.
    if (app.GM.playing && !app.GM.pausing && !app.GM.isNoPauseModeON) {
        app.GM.doShowPause = true;
        // The clock stands still until the app comes back, and the pause menu must be seen meanwhile.
        if (const auto& sceneUi = app.framework.sceneUi)
            sceneUi->serveRequestAtOnce();
    }
    app.saveBox.save();
}

void onExit(Modules& app) {
    app.log.logEvent("app_exit");
    // The bonus and the exit date must both be set before the save, or they would be missing from
    // it.
    payRateBonus(app.context); // The player may never have come back to the menu.
    app.saveBox.d_lastexit = app.platform.device.localDate();
    if (app.saveBox.save())
        app.platform.console.line("game status saved");
}

void onSystemEvent(Modules& app, SystemEvent event) {
    switch (event) {
    case SystemEvent::applicationStart: onStart(app); break;
    case SystemEvent::applicationSuspend: onSuspend(app); break;
    case SystemEvent::applicationResume: app.log.logEvent("app_resume"); break;
    case SystemEvent::applicationExit: onExit(app); break;
    }
}

// Runs with each frame, but goes on only in those where the counter says that a change is due.
void reloadBanner(Modules& app) {
    if (!app.GM.countBannerFrame())
        return;
    app.services.ads.removeBannerAd();
    app.services.ads.showRandomBannerAd(app.GM.ads_posbn);
}

void onDebugKey(const Modules& app, char key) {
    if (key == 's')
        app.platform.device.captureScreen();
}

} // namespace

void addAppListeners(Modules& app) {
    app.platform.systemListeners.add(app.owner, [&app](SystemEvent event) { onSystemEvent(app, event); });
    app.platform.enterFrame.add(app.owner, [&app] { reloadBanner(app); });
    // Without this switch no key listener is installed at all.
    if (app.build.debug.DEBUG_ScreenCapture)
        app.platform.input.keyListeners.add(app.owner, [&app](char key) { onDebugKey(app, key); });
}

} // namespace qdl
