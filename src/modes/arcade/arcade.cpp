#include "modes/arcade/arcade.hpp"

#include "framework/ui/images.hpp"
#include "framework/ui/theme.hpp"
#include "gameplay/play.hpp"
#include "modes/arcade/effects.hpp"
#include "modes/arcade/incidents.hpp"
#include "modes/arcade/room/cells.hpp"
#include "modes/arcade/room/look.hpp"

namespace qdl {
namespace {

constexpr Cell acdCamLock{14, 10}; ///< The cell in the middle of the screen.
constexpr double usualBlockSize = 28;
constexpr Vec2 bannerFromCentre{0, -68}; ///< Points.
constexpr double bannerHeight = 1.9;     ///< Times the ribbon's own, to carry the large start text.
constexpr double bannerBand = 200;       ///< Points of the ribbon's band at its own size.
constexpr double bannerMargin = 70;      ///< Points of band beside the words.

/// The ribbon of every title, behind the incident's name. Hidden until the tutorial layer closes.
Handle<Node> makeBanner(const Play& play) {
    const Handle<Node> banner =
        genImageQDL(play.context, play.sceneView, theme::titleRibbon, {.at = play.screen.centre() + bannerFromCentre});
    banner->yScale = bannerHeight;
    banner->isVisible = false;
    return banner;
}

} // namespace

void Arcade::setUp() {
    // The game is tuned for its incident, and the look dresses the tiles that the game has put in.
    play.GM.curIncident = drawIncident(play.random);
    placeCamera();
    game_ = makeGame_(play, play.GM.curIncident);
    arcadeInit();
}

void Arcade::arcadeInit() {
    neon_ = Neon(randomizeArcadeProp(play.tileEngine, play.random), play.random);
    prepareAnnouncement();
    createArcadeParticles(play);
}

void Arcade::placeCamera() {
    TileMap& map = play.tileEngine;
    map.camera().setBlockSize(blockSizeOf(map).value_or(usualBlockSize));
    map.camera().placeOn(acdCamLock);
    map.camera().constrain({CellSpan{1, map.width()}, CellSpan{1, map.height()}});
    map.update();
}

void Arcade::prepareAnnouncement() {
    GameModel& GM = play.GM;
    const Hud& hud = play.hudTexts;
    hud.textTime->isVisible = hud.textScore->isVisible = false;
    frmLngStart_ = makeBanner(play);
    GM.incdname = play.context.texts.listOfMode(GM.ArcadeMode, "incd");
    hud.textStart->setText(GM.curIncident <= std::ssize(GM.incdname) ? GM.incdname[GM.curIncident - 1] : "");
    hud.textStart->fill = fanfareOf(GM.curIncident).color;
    hud.textStart->slideTime = 250ms;
    hud.textStart->toFront();
    showTapGesture(play);
    hud.imgStart->toFront();
}

void Arcade::onResume() {
    if (!play.isWaiting())
        return;
    frmLngStart_->isVisible = true;
    frmLngStart_->xScale =
        std::max(bannerHeight, (play.hudTexts.textStart->inkBounds().width() + bannerMargin) / bannerBand);
    if (const auto sound = fanfareOf(play.GM.curIncident).sound)
        play.taud.play(*sound);
}

void Arcade::onStart() {
    frmLngStart_->isVisible = false;
}

/// The room's lights go on changing while the scene waits to go back to the menu, which would otherwise look hung.
void Arcade::onWorldUpdated() {
    if (play.isOver())
        neon_.neonUpdate(play.tileEngine);
}

void Arcade::rule() {
    if (!payout_ && game_->isOver())
        payout_.emplace(play, game_->prizes());
    game_->update();
    if (payout_)
        payout_->arcadePayout();
    neon_.neonUpdate(play.tileEngine);
}

bool Arcade::tap(Actor& target, const Touch& touch) {
    if (touch.phase == TouchPhase::began)
        game_->press(target);
    else if (touch.phase == TouchPhase::ended)
        game_->lift(target);
    return false; // The touch that starts play may well fall on a gadget.
}

} // namespace qdl
