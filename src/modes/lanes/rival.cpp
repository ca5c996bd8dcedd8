#include "modes/lanes/rival.hpp"

#include "gameplay/actors/factory.hpp"
#include "gameplay/play.hpp"
#include "gameplay/steps/steps.hpp"
#include "modes/sheep_objects.hpp"
#include "rules/span.hpp"

namespace qdl {
namespace {

constexpr CellSpan rivalRows{4, 12};
constexpr int passingReach = 3; ///< Columns. Two who are further apart are no longer side by side.
constexpr Millis dodgingCost = 5ms;
constexpr int skidSpread = 24;  ///< Rivals come to rest up to this many `skidStep` apart.
constexpr double skidStep = 5;  ///< Level points.
constexpr Span rivalSets{2, 4}; ///< The first set of each sheet is the player's own.

Racer makeRacer(Play& play, Cell start) {
    const int set = play.context.build.isPaid() ? sheep_set::random : rivalSets.draw(play.random);
    Actor& sheep = *genMapObject(play, kinds::sheep, start, {.set = set});
    sheep.p.dirFacing = Direction::r;
    sheep.p.cdHit = play.tuning.TabCDHit;
    sheep.setSequence(play.sequences.walk(Direction::r));
    return {play, sheep, rivalSets.draw(play.random)};
}

} // namespace

Rival::Rival(Play& play, Cell start, int level)
    : play_(play), racer_(makeRacer(play, start)), pace_(level, play.random),
      beenpassed_(start.x < play.player().locX) {}

/// The pass is counted before the lap, so that one on the very line of the goal counts too.
void Rival::race(const Racer& player) {
    Actor& sheep = racer_.sheep();
    objUpdate(sheep.p, play_.random);
    if (racer_.reachGoal())
        return player.ram(play_, racer_);
    pace_.update(sheep.p.mvspd, play_.random);
    steer();
    countPass(player);
    if (finishes() || player.reachGoal())
        return;
    jostle(player);
    if (!sheep.p.isHitten)
        AIMove(play_, sheep, Direction::r, sheep.p.mvspd);
}

/// Those on their last lap end the step that they are making, which may still take them over the line.
void Rival::retire() {
    Actor& sheep = racer_.sheep();
    if (racer_.reachGoal() || finishes())
        return;
    if (racer_.loop() < Racer::GoalLoops)
        sheep.cancelMove();
    if (!sheep.isMoving())
        sheep.pause();
}

/// Lapping somebody, or being lapped, changes no place.
void Rival::countPass(const Racer& player) {
    const int lead = play_.tileEngine.grid().offset(player.sheep().cell(), racer_.sheep().cell()).x;
    chkpass_ = lead == 0 || (chkpass_ && std::abs(lead) <= passingReach);
    const bool overtakes = beenpassed_ && lead > 0 && racer_.loop() >= player.loop();
    const bool fallsBack = !beenpassed_ && lead < 0 && racer_.loop() <= player.loop();
    if (!chkpass_ || !(overtakes || fallsBack))
        return;
    chkpass_ = false;
    beenpassed_ = fallsBack;
    play_.taud.play(overtakes ? "fall3" : "gem2");
}

void Rival::jostle(const Racer& player) {
    player.ram(play_, racer_);
    if (racer_.sheep().x < player.sheep().x)
        racer_.ram(play_, player);
}

/// While a step is under way the moves asked for here are ignored, but an obstacle ahead already costs speed.
void Rival::steer() {
    if (checkProp(play_.tileEngine, racer_.sheep().cell() + mvAtlas(Direction::r), {play_.layers.walls}))
        dodge();
    racer_.returnTo(rivalRows);
}

void Rival::dodge() {
    Actor& sheep = racer_.sheep();
    const Direction side = play_.random.pick(std::array{Direction::u, Direction::d});
    const Cell gap = sheep.cell() + mvAtlas(Direction::r) + mvAtlas(side);
    if (play_.tileEngine.propertiesAt(gap, play_.layers.walls))
        return;
    sheep.p.mvspd += dodgingCost;
    sheep.moveTo(gap, {.time = sheep.p.mvspd});
}

bool Rival::finishes() {
    if (!racer_.countLap(play_) || !racer_.reachGoal())
        return false;
    racer_.skidOut(play_, play_.random.upTo(skidSpread) * skidStep);
    return true;
}

} // namespace qdl
