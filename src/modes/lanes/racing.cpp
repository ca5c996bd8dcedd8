#include "modes/lanes/racing.hpp"

#include "framework/util/random_tables.hpp"
#include "gameplay/effects/particles.hpp"
#include "gameplay/effects/scoring.hpp"
#include "gameplay/map/tile_edits.hpp"
#include "gameplay/play.hpp"
#include "modes/lanes/finish.hpp"

#include <algorithm>
#include <cmath>

namespace qdl {
namespace {

constexpr int gridColumn = 2;
constexpr int playerRider = 1;
constexpr int playerHeadStart = 15; ///< Frames by which the player gets over a knock sooner than a rival.
constexpr double spurSmokeAngle = -75;
constexpr int cdGameover = 30; ///< Frames from the goal to the end.

constexpr struct {
    CourseLook look{.blockSize = 36, .laidDoodads = 0.05};
    Cruise cruise{.Current = 300ms, .SpeedUp = -50ms, .SlowDown = 5ms};
    struct {
        Millis Base = 300ms;      ///< The step time after a knock.
        Millis DashAdd = -35ms;   ///< What a spur adds to the step time,
        Millis Max = 60ms;        ///< while that is longer than this.
        Millis DashMinus = 100ms; ///< What a brake adds,
        Millis Min = 255ms;       ///< while it is shorter than this.
    } Speed;
    Millis slowestSkid = 275ms;
    std::array<int, 4> GoalBonus{50, 30, 15, 5}; ///< By place.
} raceData;

const char* suffixOf(int place) {
    constexpr std::array podium{"st", "nd", "rd"};
    return place <= std::ssize(podium) ? podium.at(place - 1) : " th";
}

int bonusOf(int place) {
    return place <= std::ssize(raceData.GoalBonus) ? raceData.GoalBonus.at(place - 1) : 0;
}

/// The place is shown large where the clock usually is, and the clock where the score will be.
void arrangeHud(const Play& play) {
    // Points from the right edge, and from the top.
    constexpr double clockInset = 50;
    constexpr double placeInset = 60;
    constexpr Vec2 suffixInset{34, 34};
    const Hud& hud = play.hudTexts;
    const Screen& screen = play.screen;
    hud.textScore->x = screen.DR - clockInset;
    hud.textScore->setNumber(play.gpState.curTime);
    hud.textTime->x = screen.DR - placeInset;
    hud.textInd1->setPosition({screen.DR - suffixInset.x, screen.DT + suffixInset.y});
    hud.textInd1->isVisible = true;
    play.GM.uipasoy = belowTopBanner;
}

/// Only the fixed obstacles and the hurdles stay in the lanes.
void layCircuit(Play& play) {
    const Layers& layers = play.layers;
    const int length = play.tileEngine.width();
    const CellRect track{{startColumns + 1, lanes.first}, {length, lanes.last}};
    laySections(play, racingAreas(play));
    for (const int layer : {layers.walls, layers.sprites, layers.upperProps})
        editTiles(play, TileEdit::removeAllExcept, {.what = "none", .area = track, .updLayer = layer});
    editTiles(play, TileEdit::removeGrass, {.area = track, .chkLayer = layers.walls});
    dressCourse(play, raceData.look.laidDoodads, length);
}

/// Every touch begins as a tap. It gives way to a swipe that is waiting, or busy fingers could never steer.
void spurOnTap(SwipeState& swipe) {
    if (std::exchange(swipe.ntap, false) && !std::exchange(swipe.nswp, true))
        swipe.dswp = Direction::r;
}

} // namespace

void Racing::setUp() {
    placeRacers();
    layCircuit(play);
    watchRunner(play, raceData.look);
    arrangeHud(play);
    showStanding();
}

void Racing::rule() {
    if (player_->reachGoal())
        windDown();
    else
        race();
}

void Racing::onStart() {
    play.taud.play("explosion2");
}

void Racing::onWorldUpdated() {
    player_->carryRider(play);
    for (const Rival& rival : rivals_)
        rival.carryRider();
}

void Racing::onPlayerStep(Direction /*direction*/) {
    rewardCheck(play, play.player());
}

Racing::Gait Racing::brake() {
    Millis& mvspd = play.player().p.mvspd;
    if (mvspd >= raceData.Speed.Min)
        return Gait::cruising;
    mvspd += raceData.Speed.DashMinus;
    return Gait::braking;
}

Racing::Gait Racing::spur() {
    Millis& mvspd = play.player().p.mvspd;
    if (mvspd <= raceData.Speed.Max)
        return Gait::cruising;
    mvspd += raceData.Speed.DashAdd;
    if (mvspd < BreakPoint) {
        showDash();
        rewardCheck(play, play.player());
        return Gait::dashing;
    }
    play.taud.playAny("accelerate");
    play.taud.play("smoke");
    play.particles.emitter("E15")->rotation = spurSmokeAngle;
    particleStart(play, "E15", "smoke", {.rate = 8, .duration = 600ms, .once = false, .detach = true});
    return Gait::cruising;
}

void Racing::placeRacers() {
    Actor& sheep = placeRunner(play, gridColumn);
    sheep.p.cdHit = tuning.TabCDHit - playerHeadStart;
    player_.emplace(play, sheep, playerRider);
    const std::vector<Cell> RPointSheep =
        findTiles(play.tileEngine, {.property = "respawn", .value = "sheep", .layer = play.layers.spawnMarkers});
    const int count = static_cast<int>(RPointSheep.size());
    for (const int level : randomTable(play.random, count, count))
        rivals_.emplace_back(play, RPointSheep.at(rivals_.size()), level);
}

void Racing::race() {
    Actor& sheep = play.player();
    objUpdate(sheep.p, play.random);
    if (player_->countLap(play))
        play.taud.play("gem1");
    if (sheep.p.isHitten)
        sheep.p.mvspd = raceData.Speed.Base;
    else if (!sheep.isMoving() && !player_->reachGoal())
        ride(sheep);
    spurOnTap(play.gpState);
    keepRunning();
    for (Rival& rival : rivals_)
        rival.race(*player_);
    clockUpdate(play, {.text = play.hudTexts.textScore});
    showStanding();
    if (player_->reachGoal())
        finish();
}

/// A knock can throw the player over the fence, through which no change of lane leads back.
void Racing::ride(Actor& sheep) {
    if (player_->returnTo(lanes))
        return;
    sheep.p.isStopped = false;
    if (gait == Gait::dashing && sheep.p.mvspd > BreakPoint)
        gait = Gait::cruising;
    runnerControl(raceData.cruise);
}

void Racing::showStanding() const {
    play.hudTexts.textTime->setNumber(place());
    play.hudTexts.textInd1->setText(suffixOf(place()));
}

/// The clock is no limit: a race that outlasts it scores below 0.
void Racing::finish() {
    if (play.player().p.mvspd < raceData.slowestSkid)
        player_->skidOut(play);
    else
        flop(play, play.player(), player_->rider());
    play.gpState.curScore = static_cast<int>(std::floor(play.gpState.curTime));
    announceGoal(play, bonusOf(place()));
}

void Racing::windDown() {
    for (Rival& rival : rivals_)
        rival.retire();
    if (++cntGameover_ >= cdGameover)
        play.endGame();
}

int Racing::place() const {
    return 1 + static_cast<int>(std::ranges::count_if(rivals_, &Rival::isAhead));
}

} // namespace qdl
