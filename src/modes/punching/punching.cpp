#include "modes/punching/punching.hpp"

#include "gameplay/actors/factory.hpp"
#include "gameplay/effects/caster.hpp"
#include "gameplay/effects/crash.hpp"
#include "gameplay/play.hpp"
#include "modes/common/boxing.hpp"
#include "modes/sheep_objects.hpp"
#include "rules/fails.hpp"

namespace qdl {
namespace {

using punch::Phase;

constexpr Cell playerStart{1, 8};
constexpr int TimeIdle = 60; ///< Frames that the pose of a punch lasts.
constexpr int afterImages = 2;

/// The score takes the clock's place, with the number of the wave under it.
void arrangeReadouts(Play& play) {
    constexpr double lineHeight = 24;
    const Hud& hud = play.hudTexts;
    hud.textTime->isVisible = false;
    hud.textScore->y = play.screen.DT + lineHeight;
    hud.textInd1->setPosition({hud.textTime->x, play.screen.DT + 2 * lineHeight});
    hud.textInd1->isVisible = true;
}

/// Down the left edge, where no target rises.
void arrangeCrosses(Play& play) {
    constexpr double margin = 25;
    constexpr double crossSize = 0.65;
    constexpr Vec2 spacing{0, 72};
    Vec2 place = Vec2{play.screen.DL + margin, play.screen.DCY} - spacing;
    for (const auto& cross : play.hudTexts.fails) {
        cross->crossSize = crossSize;
        cross->setPosition(place);
        place = place + spacing;
    }
}

void askForTap(Play& play) {
    play.hudTexts.textStart->setText(play.context.texts.get("GamePlay", "tapstart"));
    showTapGesture(play);
}

bool isOffField(Phase phase) {
    return phase == Phase::sinking || phase == Phase::sunk || phase == Phase::resting;
}

Blow blowAt(const Actor& target) {
    if (target.p.characterType == characters::bunny)
        return Blow::fault;
    if (target.p.characterType == characters::bomb)
        return Blow::blast;
    return Blow::hit;
}

void castAfterImages(Play& play, const Actor& target) {
    const Vec2 from = play.tileEngine.cellToScreen(play.player().cell());
    const Vec2 to = play.tileEngine.cellToScreen(target.cell());
    Cast(play, {.oType = CastStyle::growFly,
                .oPattern = IconPattern::YlaqSheep,
                .oNum = afterImages,
                .from = from,
                .to = to,
                .flip = to.x <= from.x});
}

} // namespace

Punching::Punching(Play& game) : Mode(game), spawner_(game.random, game.platform.console) {}

void Punching::setUp() {
    const auto sheep = genMapObject(play, kinds::player_punch, playerStart, {.set = 1 + play.context.build.APP_PLUS});
    sheep->p.characterType = characters::playerSheep;
    moles_.setUp();
    garden_.setUp();
    arrangeReadouts(play);
    arrangeCrosses(play);
    askForTap(play);
}

void Punching::rule() {
    checkFails(play);
    if (play.player().p.isHitten)
        crashShake(play);
    else if (isAttacking_)
        holdPose();
    waves_.update();
    moles_.update();
    play.hudTexts.textInd1->setNumber(play.gpState.curWave);
    play.showScore();
}

bool Punching::spawnOwn(std::string_view tag, Cell cell) {
    if (tag != "mole_punch")
        return false;
    moles_.callToCell(cell);
    return true;
}

void Punching::onResume() {
    play.GM.quickStart = QuickStart{play.request.mode, play.request.level};
    garden_.refreshPauseButton();
}

/// A target on its way down lets the touch through to whoever stands behind it. A tap that comes while the sheep is
/// still dashing lands that punch at once, so that no quick tap is lost.
bool Punching::tap(Actor& target, const Touch& touch) {
    if (isOffField(moles_.phaseOf(target)))
        return false;
    Actor& sheep = play.player();
    if (touch.phase != TouchPhase::began || play.GM.pausing)
        return true;
    sheep.finishMove();
    if (play.isOver() || sheep.p.isHitten)
        return true;
    faceTarget(play, target);
    if (moles_.phaseOf(target) != Phase::knockedOut)
        dashAt(target);
    return true;
}

void Punching::dashAt(Actor& target) {
    const Blow blow = blowAt(target);
    isAttacking_ = isAttacking_ || blow == Blow::hit;
    play.player().layer = play.layers.raised;
    castAfterImages(play, target);
    throwPunch(play, target, blow, [this, &target, appearance = moles_.appearanceOf(target)](Direction side) {
        return knock(target, appearance, side);
    });
}

/// During the dash the target may have retired, and may even have risen again as somebody else.
bool Punching::knock(Actor& target, int appearance, Direction side) {
    play.player().layer = play.layers.sprites;
    if (play.isOver() || moles_.appearanceOf(target) != appearance)
        return false;
    moles_.moleHit(target, side);
    TimeIdleCounter_ = 0;
    return true;
}

void Punching::holdPose() {
    if (TimeIdleCounter_++ < TimeIdle)
        return;
    TimeIdleCounter_ = 0;
    isAttacking_ = false;
    standReady(play);
}

} // namespace qdl
