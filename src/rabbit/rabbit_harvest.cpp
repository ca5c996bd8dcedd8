#include "rabbit/rabbit_harvest.hpp"

#include "core/family.hpp"
#include "framework/dialogs/clear_menu.hpp"
#include "gameplay/actors/actions.hpp"
#include "gameplay/actors/animation.hpp"
#include "gameplay/actors/factory.hpp"
#include "gameplay/effects/crash.hpp"
#include "gameplay/play.hpp"
#include "platform/base/error.hpp"
#include "rabbit/rabbit_objects.hpp"
#include "rabbit/rabbit_profile.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace qdl {
namespace {

/// Screen points a cell at zoom 1 where the map gives no "ts": a field is seen smaller than the framework's cells.
constexpr double fieldBlockSize = 24;

/// The opening's close-up of the field, and its way back.
constexpr double closeUpScale = 2; ///< Screen points for a level point, whatever the block size.
constexpr Millis closeUpTime = 100ms;
constexpr Millis drawBackTime = 1000ms;

/// Whether the menu offers `level` of `mode`, so that a clear may open it.
bool menuOffersLevel(const Play& play, ModeCode mode, int level) {
    const MenuMode* row = play.context.build.family().findMode(mode);
    return row && row->tLevelLayout.offers(level, play.GM.Theme_Available);
}

} // namespace

RabbitHarvest::RabbitHarvest(Play& game)
    : HarvestGame(game, rabbitHarvestProfile), stars_(game, *this, data_, harvest_) {}

void RabbitHarvest::setUp() {
    play.GM.txtpas = fmt::format("{}-{}", play.request.theme, play.request.levelInTheme);
    setUpHarvest();
    stars_.placeItems();
    stars_.addIcons();
    play.dispGroups.HUD->isVisible = false; // The stars to be won show once play is on.
    aimCamera();
}

void RabbitHarvest::onStart() {
    play.dispGroups.HUD->isVisible = true;
}

/// The camera keeps within what the first of the map's properties "consCam", "consCamX" and "consCamY" asks for:
/// columns 4 to width - 3 and every row, those columns only, or the rows only. Without any it goes where the rabbit
/// goes.
void RabbitHarvest::aimCamera() {
    TileMap& map = play.tileEngine;
    const Properties& properties = map.properties();
    Camera& camera = map.camera();
    const auto blockSize = properties.whole("ts");
    camera.setBlockSize(blockSize && *blockSize > 0 ? *blockSize : fieldBlockSize);
    const CellSpan inner{4, map.width() - 3};
    const CellSpan rows{1, map.height()};
    CameraBounds bounds;
    if (properties.has("consCam"))
        bounds = {.columns = inner, .rows = rows};
    else if (properties.has("consCamX"))
        bounds.columns = inner;
    else if (properties.has("consCamY"))
        bounds.rows = rows;
    camera.constrain(bounds);
    camera.placeAt(map.grid().levelSize() / 2);
}

/// When the tutorial layer closes, the camera swoops in on the middle of the field, then draws back to the rabbit,
/// whom it then follows.
void RabbitHarvest::onResume() {
    if (hasOpened_ || !play.isWaiting())
        return;
    hasOpened_ = true;
    Camera& camera = play.tileEngine.camera();
    camera.zoomTo(closeUpScale / camera.scale(), closeUpTime, Easing::outQuad);
    play.timeline.after(*this, closeUpTime, [this] {
        Camera& camera = play.tileEngine.camera();
        camera.zoomTo(1, drawBackTime, Easing::outQuad);
        camera.moveTo(play.player().cell(), {.time = drawBackTime, .easing = Easing::outQuad, .onComplete = [this] {
                                                 play.tileEngine.camera().follow(handleOf(play.player()));
                                             }});
    });
}

void RabbitHarvest::rule() {
    Actor& rabbit = play.player();
    turnArrows(data_, play.tileEngine, harvest_.layers, harvest_.tiles);
    stars_.moveItems();
    stars_.getStar(rabbit, rabbit.cell());
    for (int group = 1; group <= pairCount; ++group)
        stars_.checkStarDots(group);
    stepPlayer(rabbit);
    runSummon(rabbit);
    runIntruders(rabbit);
    if (rabbit.p.isHitten)
        crashShake(play);
    spendSwipe(rabbit);
    checkStatus(rabbit, record(rabbit));
    play.gpState.curScore = std::max(data_.nCrops, 0);
    if (data_.nCrops == 0)
        clearLevel();
    play.showScore();
}

/// The rule ends here: the stars and the next level are saved at once, so that leaving early loses nothing.
void RabbitHarvest::clearLevel() {
    data_.nCrops = -1;
    play.gpState.gameover = GameOver::handedOver;
    play.GM.playing = false;
    play.GM.doShowPause = false;
    play.dispGroups.ui->isVisible = false;
    if (play.crash.lightning)
        play.crash.lightning->remove();
    Actor& rabbit = play.player();
    // Out of sight it is inside a warp, whose end alone shows it again: it comes out there at once.
    if (rabbit.isVisible)
        rabbit.cancelMove();
    else
        rabbit.finishMove();
    for (const auto& intruder : play.pool.hostile)
        intruder->cancelMove();
    objAnimate(rabbit, harvest_.victory(rabbit.shownFacing()), Animate::force);

    FamilyProgress& progress = play.context.saveBox.progress();
    const ModeCode mode = play.request.mode;
    const int level = play.request.level;
    progress.tlvstars.raise(mode, level, std::min(play.gpState.curStar, FamilyProgress::mostStars));
    progress.tlvunlk.set(mode, level, 1);
    if (menuOffersLevel(play, mode, level + 1))
        progress.tlvunlk.set(mode, level + 1, 1);
    play.context.saveBox.save();
    play.timeline.after(*this, overlayTime,
                        [this] { genClearMenu(play.context, play.sceneView, play.gpState.curStar); });
}

void RabbitHarvest::onStarCrop(const TileResult& crop) {
    if (crop.name == "starDot")
        stars_.onDotEaten(*crop.group, cropIcon(crop));
    else
        stars_.onHeadEaten(*crop.group, cropIcon(crop));
}

/// The stars that it reaches fly to the rabbit.
void RabbitHarvest::onSwept(Actor& harvester, Cell cell) {
    stars_.getStar(harvester, cell, true);
}

void RabbitHarvest::onPlainStep() {
    if (comboBuffer_-- <= 0)
        play.gpState.curCombo = 0;
}

} // namespace qdl
