/*
 * Schedules the whole camera tour at once as timers that belong to `play`, the last of which gives
 * the camera to the player and opens the prompt.
 */
#include "gameplay/scene/camera_tour.hpp"

#include "gameplay/effects/particles.hpp"
#include "gameplay/play.hpp"

namespace qdl {
namespace {

constexpr Millis legTime = 2500ms;
constexpr Millis tourTime = 13s;
constexpr Millis aimTime = 3100ms;

void scheduleLeg(Play& play, Millis start, Cell goal) {
    play.timeline.after(play, start, [&play, goal] { play.tileEngine.camera().moveTo(goal, {.time = legTime}); });
}

void endTour(Play& play) {
    play.tileEngine.camera().follow(handleOf(play.player()));
    play.gpState.cameraMoving = false;
    aimAtPlayer(play, aimTime);
    play.hudTexts.textStart->activate();
}

} // namespace

void cameraTour(Play& play) {
    const TileMap& map = play.tileEngine;
    // Each leg ends before the next begins: the first runs from 250 to 2750 ms, the second starts
    // at 3250, and the last ends at 12250, ahead of `endTour` at 13 s.
    scheduleLeg(play, 250ms, {map.width(), 0});
    scheduleLeg(play, 3250ms, {map.width(), map.height()});
    scheduleLeg(play, 6500ms, {0, map.height()});
    scheduleLeg(play, 9750ms, play.player().cell());
    play.timeline.after(play, tourTime, [&play] { endTour(play); });
}

} // namespace qdl
