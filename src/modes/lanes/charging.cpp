#include "modes/lanes/charging.hpp"

#include "gameplay/actors/attach.hpp"
#include "gameplay/actors/factory.hpp"
#include "gameplay/effects/crash.hpp"
#include "gameplay/effects/scoring.hpp"
#include "gameplay/map/tile_edits.hpp"
#include "gameplay/play.hpp"
#include "modes/lanes/finish.hpp"
#include "modes/lanes/track_wolves.hpp"
#include "modes/sheep_objects.hpp"
#include "rules/time_up.hpp"

#include <algorithm>
#include <cmath>

namespace qdl {
namespace {

constexpr int listedSections = 64;
constexpr int goalSections = 3; ///< The width of the area "Goal".
constexpr int rocketFrames = 3; ///< Of each of its sequences. The last of its walk shows it spent.

constexpr struct {
    CourseLook look{.blockSize = 36, .laidDoodads = 0.2, .builtDoodads = 0.3};
    Cruise cruise{.Current = 200ms, .SpeedUp = -25ms, .SlowDown = 5ms};
    struct {
        Millis DashAdd = -30ms;   ///< The rocket adds this to the cruising step time,
        int dashes = 5;           ///< so many times.
        Millis DashMinus = 100ms; ///< A brake adds this,
        int brakes = 3;           ///< so many times.
        Millis Fly = 100ms;       ///< The longest step time at which the sheep flies.
    } Speed;
    struct {
        int Time = 25; ///< For each second left on the clock at the goal.
        int Grass = 2; ///< For each tuft.
    } Score;
    /// Chances in a rebuilt column.
    struct {
        double Grass = 0.2;     ///< That a tuft is cleared.
        double Prop = 0.75;     ///< That an obstacle which may be left out is.
        double Wolf = 0.3;      ///< That a wolf starts where one may.
        double WolfAdd = 0.008; ///< Added to that with each new section.
    } Ratio;
    Millis slowestSkid = 175ms;
    Millis speedOfSkidCell = 35ms;
} chargeData;

std::string burningSequence(const Play& play) {
    return play.sequences.walk(Direction::r) + "fst";
}

} // namespace

void Charging::setUp() {
    play.GM.uipasoy = belowTopBanner;
    rocket_ = genMapObject(play, kinds::rocketpack, placeRunner(play, 1).cell());
    const std::vector<int> areas = racingAreas(play);
    for (int section = 0; section < listedSections; ++section)
        track_.TabAreaIndex.push_back(play.random.pick(areas));
    laySections(play, sceneryAreas(play));
    dressCourse(play, chargeData.look.laidDoodads, startColumns);
    watchRunner(play, chargeData.look);
}

void Charging::rule() {
    Actor& player = play.player();
    objUpdate(player.p, play.random);
    if (player.p.isHitten)
        beEaten(player);
    else
        run(player);
    prowl(play);
    if (isOnMark(play.tileEngine, player, goalLine(play)))
        finish(player);
    buildAhead();
    play.showScore();
    runClock();
}

void Charging::onStart() {
    meter_.reveal();
}

void Charging::onWorldUpdated() {
    meter_.followPlayer();
    if (!hasFinished_)
        carryRocket(play.player());
}

bool Charging::spawnOwn(std::string_view tag, Cell cell) {
    if (tag != "wolf")
        return false;
    spawnTrackWolf(play, cell);
    return true;
}

bool Charging::isFlying(const Actor& actor) const {
    return play.isPlayer(actor) && actor.p.mvspd <= chargeData.Speed.Fly;
}

void Charging::onPlayerGraze() {
    meter_.addCharge();
    play.taud.play("score");
    play.gpState.curScore += chargeData.Score.Grass;
    rewardCheck(play, play.player());
    play.player().p.cntEating = tuning.TabCDEat;
}

void Charging::onPlayerStep(Direction /*direction*/) {
    ++play.gpState.curScore;
    rewardCheck(play, play.player());
}

Charging::Gait Charging::brake() {
    play.player().p.mvspd = chargeData.cruise.Current + chargeData.Speed.DashMinus * chargeData.Speed.brakes;
    return Gait::braking;
}

Charging::Gait Charging::spur() {
    if (!meter_.isFull())
        return Gait::cruising;
    meter_.empty();
    play.player().p.mvspd = chargeData.cruise.Current + chargeData.Speed.DashAdd * chargeData.Speed.dashes;
    isChargeStart_ = true;
    showDash();
    return Gait::dashing;
}

void Charging::beEaten(Actor& player) {
    constexpr double goneScale = 0.75;
    if (play.gpState.shakeTime == 0) {
        meter_.hide();
        play.timeline.to(
            handleOf(player),
            {.time = 1000ms, .alpha = 0, .xScale = player.xScale * goneScale, .yScale = player.yScale * goneScale});
    }
    crashShake(play);
}

void Charging::run(Actor& player) {
    player.p.isStopped = false;
    if (!player.isMoving())
        runnerControl(chargeData.cruise);
    if (std::exchange(isChargeStart_, false))
        ignite(player);
    keepRunning();
}

/// The sheep and its rocket hold still for the first step of a flight.
void Charging::ignite(Actor& player) {
    player.pause();
    rocket_->setSequence(burningSequence(play));
    rocket_->setFrame(play.platform.cosmetic.upTo(rocketFrames));
}

/// It burns for as long as the sheep flies, whatever the sheep is doing.
void Charging::carryRocket(const Actor& player) {
    const bool burns = isFlying(player);
    if (burns && rocket_->sequence() != burningSequence(play))
        rocket_->setSequence(burningSequence(play));
    objAttach(player, *rocket_, {.nonestop = burns && !play.GM.pausing, .fixseq = burns});
}

void Charging::finish(Actor& player) {
    hasFinished_ = true;
    if (player.p.mvspd < chargeData.slowestSkid)
        skid(play, player, *rocket_, skidLength(player.p.mvspd, chargeData.speedOfSkidCell));
    else
        flop(play, player, *rocket_);
    rocket_->setSequence(play.sequences.walk(Direction::r));
    rocket_->setFrame(rocketFrames);
    meter_.hide();
    announceGoal(play, static_cast<int>(std::floor(play.gpState.curTime * chargeData.Score.Time)));
    play.endGame();
}

void Charging::buildAhead() {
    if (track_.entersSection())
        ++sectionsRun_;
    const int sectionOfGoal = track_.curSection - tuning.TabGoalSection;
    const bool buildsGoal = sectionOfGoal >= 0 && sectionOfGoal < goalSections;
    if (const auto column = buildsGoal ? track_.rebuildFrom("Goal", goalSections * MapSectionSize) : track_.rebuild())
        populate(*column);
}

void Charging::populate(const CellRect& column) {
    const Layers& layers = play.layers;
    const double wolfChance = chargeData.Ratio.Wolf + chargeData.Ratio.WolfAdd * sectionsRun_;
    editTiles(play, TileEdit::removeNone, {.area = column});
    if (track_.curSection < tuning.TabGoalSection)
        editTiles(play, TileEdit::removeGrass,
                  {.prob = chargeData.Ratio.Grass, .area = column, .chkLayer = layers.walls});
    editTiles(play, TileEdit::removeRandom, {.prob = chargeData.Ratio.Prop, .area = column});
    editTiles(play, TileEdit::respawnAssign,
              {.prob = wolfChance, .what = "wolf", .area = column, .chkLayer = layers.spawnMarkers});
    track_.dress(column, chargeData.look.builtDoodads);
}

void Charging::runClock() {
    clockUpdate(play);
    if (play.gpState.curTime > 0 || play.isOver())
        return;
    announceTimeUp(play);
}

} // namespace qdl
