/*
 * Holds what the modes share at the goal line: the mark to test for, the two ways in which a sheep
 * and its add-on come to rest, and the announcement with its bonus.
 */
#include "modes/lanes/finish.hpp"

#include "gameplay/actors/actions.hpp"
#include "gameplay/actors/animation.hpp"
#include "gameplay/effects/scoring.hpp"
#include "gameplay/play.hpp"

#include <algorithm>
#include <cmath>

namespace qdl {
namespace {

constexpr Millis strollingTime = 300ms; ///< The step time of one who has no speed to lose.
constexpr double addOnLag = 8;          ///< Level points.

} // namespace

TrackMark goalLine(const Play& play) {
    return {"cmdmv", "goal", play.layers.checkpoints};
}

double skidLength(Millis mvspd, Millis perCell) {
    // Only whole cells count: at 100 ms with 50 ms per cell, 200 / 50 gives 4 cells. A step time
    // above 300 ms would give a negative length, hence the floor of 0.
    return std::max(0.0, std::floor((strollingTime - mvspd) / perCell)) * tileBaseSize;
}

void skid(Play& play, Actor& host, Actor& addOn, double length) {
    const auto emitter = play.isPlayer(host) ? std::optional<std::string>("E15") : std::nullopt;
    objSlide(play, host, {.by = {length, 0}, .emitter = emitter});
    objSlide(play, addOn, {.by = {length - addOnLag, 0}});
}

void flop(Play& play, Actor& host, Actor& addOn) {
    for (Actor* actor : {&host, &addOn}) {
        // The step under way has to end first, or it would carry the fallen sheep on.
        actor->cancelMove();
        objAnimate(*actor, play.sequences.fall(Direction::r), Animate::setframe);
    }
}

void announceGoal(Play& play, int bonus) {
    play.gpState.curBonus = bonus;
    comboEnd(play);
    play.taud.play("ring");
    play.hudTexts.textTimeUp->setText(std::string(play.profile.hudWords.goal));
    play.hudTexts.textTimeUp->activate();
}

} // namespace qdl
