/*
 * Plays out a crash one frame per call, counted in gpState.shakeTime. Frame 1 strikes, even frames
 * up to 30 jolt the view, and from frame 31 the view is back at rest and the game ends. The flash
 * goes from frame 6 on, and after frame 50 further calls do nothing.
 */
#include "gameplay/effects/crash.hpp"

#include "gameplay/effects/particles.hpp"
#include "gameplay/play.hpp"
#include "platform/display/shape.hpp"

namespace qdl {
namespace {

constexpr int flashFrames = 5;
constexpr int shakeFrames = 30;
constexpr int countedFrames = 50; ///< The crash counts no further, for the rest of the game.
constexpr int shakeReach = 2;     ///< Points.

void strike(Play& play) {
    const SoundTable& taud = play.taud;
    play.platform.audio.play(taud[taud.variant("hit")],
                             {.owner = play, .onComplete = [&taud] { taud.playAny("fall", 2); }});
    taud.playAny("hit");
    const Rect screen = play.screen.visible();
    play.crash.lightning = play.sceneView->makeAt<Shape>(screen.centre(), rectOutline(screen.size()), Color::white());
    // Must be saved before the first jolt, since the later positions are all reckoned from it.
    play.crash.restingPlace = play.sceneView->parent()->position();
    particleStart(play, "E20", "impact1", {.at = play.onScreen(play.player())});
}

void shake(Play& play) {
    // Gives whole steps between -2 and 2 for each axis. They are added to the resting place, not
    // to the current position, so jolts do not add up.
    const auto jolt = [&play]() -> double { return play.platform.cosmetic.whole(-shakeReach, shakeReach); };
    play.sceneView->parent()->setPosition(play.crash.restingPlace + Vec2{jolt(), jolt()});
}

} // namespace

void crashShake(Play& play) {
    if (play.gpState.shakeTime >= countedFrames)
        return;
    const int frame = ++play.gpState.shakeTime;
    if (frame == 1)
        strike(play);
    else if (frame > shakeFrames) {
        // Put back, so that the next crash does not start from this one's last jolt.
        play.sceneView->parent()->setPosition(play.crash.restingPlace);
        play.endGame();
    } else if (frame % 2 == 0)
        shake(play);
    if (frame > flashFrames)
        play.crash.lightning->remove();
}

} // namespace qdl
