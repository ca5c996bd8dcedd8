#include "gameplay/scene/game_loop.hpp"

#include "gameplay/effects/particles.hpp"
#include "gameplay/effects/scoring.hpp"
#include "gameplay/play.hpp"

#include <utility>

namespace qdl {
namespace {

void animate(const Actors& actors) {
    for (const auto& actor : actors)
        if (!actor->isPlaying() && !actor->p.frmbased)
            actor->play();
}

/// Those whose animations stand still during a pause: the player, its followers and the family's lists that say so.
std::vector<const Actors*> walkers(Play& play) {
    std::vector<const Actors*> lists{&play.pool.player, &play.pool.flwr};
    for (const ActorList list : play.profile.stillInPause)
        lists.push_back(&std::as_const(play.pool)[list]);
    return lists;
}

/// Scrolls `group` with the camera.
void layerFollow(const Play& play, Group& group) {
    group.setPosition(-play.tileEngine.camera().position() * play.camRatio());
}

/// Puts the origin of `group` on `object`.
void layerFollow(const Play& play, Group& group, const Actor& object) {
    group.setPosition(play.onScreen(object));
}

/// The aiming ring belongs to the prompt: it sends no more rings once play is on, and those out fade as they would.
void clearOpening(Play& play) {
    play.hudTexts.textStart->deactivate();
    play.hudTexts.textHint->deactivate();
    play.particles.emitter("E20")->detachAll();
    play.particles.emitter("E20")->stop();
    play.particles.emitter("E15")->stop();
}

void startPlay(Play& play) {
    GameModel& GM = play.GM;
    play.context.log.logEvent("game_start");
    play.context.framework.ads.removeHouseBanner();
    GM.playing = true;
    play.gpState.gamestart = GameStart::playing;
    // A level that is put together from areas is started again by the menu, which puts it together afresh.
    if (play.request.mapType == MapKind::combined && play.tuning.hasPauseMenu)
        GM.quickStart = QuickStart{play.request.mode, play.request.level};
    play.dispGroups.ui->isVisible = play.tuning.hasPauseMenu;
    clearOpening(play);
    changeMusic(play, play.tuning.music.kind, play.tuning.music.stem);
    animate(play.pool.player);
    play.mode().onStart();
}

void runRule(Play& play) {
    ++play.gpState.Timer;
    play.mode().rule();
    if (!play.pool.player.empty())
        play.p1Pos = play.onScreen(play.player());
    if (play.tuning.combo)
        comboUpdate(play);
}

/// A suspend pauses the game even while its mode hides the pause button, and the menu must then be seen.
/// Icons held in flight lie above the pause menu, so they are hidden until play goes on.
void freeze(Play& play) {
    if (play.gpState.gamestart == GameStart::playing && !play.isOver())
        play.dispGroups.ui->isVisible = true;
    play.dispGroups.fx->isVisible = false;
    play.tileEngine.setFrozen(true);
    play.gpState.FPS = 0;
    for (const Actors* actors : walkers(play))
        for (const auto& actor : *actors)
            actor->pause();
}

void showOpening(Play& play) {
    const OpeningTuning& opening = play.tuning.opening;
    if (opening.showsPrompt)
        play.hudTexts.textStart->activate();
    if (opening.aimTime > 0ms)
        aimAtPlayer(play, opening.aimTime);
    if (opening.startsAtOnce)
        play.gpState.gamestart = GameStart::requested;
}

void thaw(Play& play) {
    play.GM.resuming = false;
    play.dispGroups.fx->isVisible = true;
    play.tileEngine.setFrozen(false);
    if (play.gpState.gamestart == GameStart::playing) {
        play.GM.playing = !play.isOver();
        for (const Actors* actors : walkers(play))
            animate(*actors);
    }
    if (play.isWaiting())
        showOpening(play);
    play.mode().onResume();
}

/// No pause may begin from here on: its menu would be hidden, and would hold the hand-over for ever.
void handOver(Play& play) {
    play.dispGroups.ui->isVisible = false;
    play.GM.playing = false;
    play.GM.doShowPause = false;
    play.gpState.gameover = GameOver::handedOver;
    play.context.log.logEvent("game_over");
    play.profile.activategameover(play);
}

} // namespace

void gameLoop(Play& play) {
    GpState& state = play.gpState;
    const GameModel& GM = play.GM;
    play.particles.update();
    state.FPS = play.context.clock.FPS;
    ++state.curFrame;

    if (state.gamestart == GameStart::requested)
        startPlay(play);
    else if (state.gamestart == GameStart::playing && !play.isOver() && !GM.pausing)
        runRule(play);

    if (GM.pausing && !GM.isNoPauseModeON)
        freeze(play);
    else if (GM.resuming)
        thaw(play);

    if (state.gameover == GameOver::requested)
        handOver(play);
    updateWorld(play);
}

void updateWorld(Play& play) {
    play.tileEngine.update();
    layerFollow(play, *play.dispGroups.pc);
    if (!play.pool.player.empty())
        layerFollow(play, *play.dispGroups.pcf, play.player());
    play.mode().onWorldUpdated();
}

void changeMusic(Play& play, Music music, std::string_view stem) {
    play.platform.audio.stop(musicChannel);
    play.GM.bgmplaying = music;
    if (!play.context.build.debug.DEBUG_NoMusic)
        play.taud.playMusic(play.taud.variant(stem));
}

} // namespace qdl
