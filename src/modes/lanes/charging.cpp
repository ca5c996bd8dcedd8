#include "modes/lanes/charging.hpp"

#include "gameplay/actors/animation.hpp"
#include "gameplay/actors/factory.hpp"
#include "gameplay/effects/crash.hpp"
#include "gameplay/effects/scoring.hpp"
#include "gameplay/map/tile_edits.hpp"
#include "gameplay/play.hpp"
#include "modes/lanes/add_on.hpp"
#include "modes/lanes/finish.hpp"
#include "modes/lanes/track_wolves.hpp"

#include <algorithm>
#include <cmath>

namespace qdl {
namespace {

constexpr double blockSize = 36;
constexpr double startDoodadChance = 0.2;
constexpr double doodadChance = 0.3;
constexpr int listedSections = 64;
constexpr int goalSections = 3; ///< The width of the area "Goal".

constexpr Cruise cruise{.Current = 200ms, .SpeedUp = -25ms, .SlowDown = 5ms};
constexpr Millis rocketStepTime = 50ms;
constexpr Millis brakedStepTime = 500ms;
constexpr Millis Fly = 100ms; ///< The longest step time at which the sheep flies.
constexpr Millis slowestSkid = 175ms;
constexpr Millis speedOfSkidCell = 35ms;
constexpr int spentRocketFrame = 3;

constexpr int pointsForGrass = 2;
constexpr int pointsForSecond = 25; ///< Left on the clock at the goal.

// Chances in a rebuilt column.
constexpr double grassClearing = 0.2;
constexpr double propClearing = 0.75;
constexpr double wolfChanceAdd = 0.008; ///< With each section.

bool isOnGoal(const Play& play, const Actor& actor) {
    const TrackMark line = goalLine(play);
    return play.tileEngine.property(actor.cell(), line.layer, line.property) == line.value;
}

} // namespace

void Charging::setUp() {
    play.GM.uipasoy = 32;
    rocket_ = genMapObject(play, ObjectKind::rocketpack, placeRunner(play, 1).cell());
    const std::vector<int> areas = racingAreas(play);
    for (int section = 0; section < listedSections; ++section)
        track_.TabAreaIndex.push_back(play.random.pick(areas));
    laySections(play, sceneryAreas(play));
    dressCourse(play, startDoodadChance, startColumns);
    watchRunner(play, blockSize);
}

void Charging::rule() {
    Actor& player = play.player();
    objUpdate(player.p, play.random);
    if (player.p.isHitten)
        beEaten(player);
    else
        run(player);
    prowl(play);
    if (!player.p.isHitten && isOnGoal(play, player))
        finish(player);
    buildAhead();
    play.showScore();
    runClock();
}

void Charging::onWorldUpdated() {
    meter_.followPlayer();
    if (!hasFinished_)
        carryRocket(play.player());
}

void Charging::spawnWolf(Cell cell) {
    spawnTrackWolf(play, cell);
}

bool Charging::isFlying(const Actor& actor) const {
    return play.isPlayer(actor) && actor.p.mvspd <= Fly;
}

void Charging::onPlayerGraze() {
    meter_.addCharge();
    play.taud.play("score");
    play.gpState.curScore += pointsForGrass;
    rewardCheck(play, play.player());
    play.player().p.cntEating = tuning.TabCDEat;
}

void Charging::onPlayerStep(Direction /*direction*/) {
    ++play.gpState.curScore;
    rewardCheck(play, play.player());
}

Charging::Gait Charging::brake() {
    play.player().p.mvspd = brakedStepTime;
    return Gait::braking;
}

Charging::Gait Charging::spur() {
    if (!meter_.isFull())
        return Gait::cruising;
    meter_.empty();
    play.player().p.mvspd = rocketStepTime;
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
        runnerControl(cruise);
    keepRunning();
}

/// It burns for as long as the sheep flies, whatever the sheep is doing.
void Charging::carryRocket(const Actor& player) {
    const bool burns = isFlying(player);
    if (burns)
        objAnimate(*rocket_, play.sequences.walk(Direction::r) + "fst");
    objAttach(player, *rocket_, {.nonestop = burns && !play.GM.pausing, .fixseq = burns});
}

void Charging::finish(Actor& player) {
    hasFinished_ = true;
    if (player.p.mvspd < slowestSkid)
        skid(play, player, *rocket_, skidLength(player.p.mvspd, speedOfSkidCell));
    else
        flop(play, player, *rocket_);
    rocket_->setSequence(play.sequences.walk(Direction::r));
    rocket_->setFrame(spentRocketFrame);
    meter_.hide();
    announceGoal(play, static_cast<int>(std::floor(play.gpState.curTime * pointsForSecond)));
    play.endGame();
}

void Charging::buildAhead() {
    if (track_.entersSection())
        wolfChance_ += wolfChanceAdd;
    const int sectionOfGoal = track_.curSection - tuning.TabGoalSection;
    const bool buildsGoal = sectionOfGoal >= 0 && sectionOfGoal < goalSections;
    if (const auto column = buildsGoal ? track_.rebuildFrom("Goal", goalSections * MapSectionSize) : track_.rebuild())
        populate(*column);
}

void Charging::populate(const CellRect& column) {
    const Layers& layers = play.layers;
    editTiles(play, TileEdit::removeNone, {.area = column});
    if (track_.curSection < tuning.TabGoalSection)
        editTiles(play, TileEdit::removeGrass, {.prob = grassClearing, .area = column, .chkLayer = layers.walls});
    editTiles(play, TileEdit::removeRandom, {.prob = propClearing, .area = column});
    editTiles(play, TileEdit::respawnAssign,
              {.prob = wolfChance_, .what = "wolf", .area = column, .chkLayer = layers.spawnMarkers});
    track_.dress(column, doodadChance);
}

void Charging::runClock() {
    clockUpdate(play);
    if (play.gpState.curTime > 0 || play.isOver())
        return;
    play.endGame();
    play.taud.play("ring");
    play.hudTexts.textTimeUp->activate();
}

} // namespace qdl
