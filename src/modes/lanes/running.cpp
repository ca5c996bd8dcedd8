#include "modes/lanes/running.hpp"

#include "gameplay/actors/actions.hpp"
#include "gameplay/effects/crash.hpp"
#include "gameplay/effects/scoring.hpp"
#include "gameplay/map/tile_edits.hpp"
#include "gameplay/play.hpp"
#include "gameplay/steps/tile_checks.hpp"

#include <algorithm>

namespace qdl {
namespace {

constexpr double blockSize = 40;
constexpr double startDoodadChance = 0.25;
constexpr double doodadChance = 0.1;
constexpr int areaRounds = 8; ///< Times that the level's areas repeat in the list.

// What each new section changes.
constexpr Millis stepTimeAdd = -5ms;
constexpr Millis shortestStepTime = 72ms;
constexpr double propClearingAdd = -0.004;

} // namespace

void Running::setUp() {
    play.hudTexts.textTime->isVisible = false;
    play.GM.uipasoy = 32;
    placeRunner(play, 1).p.characterType = CharacterType::playerSheep;
    const std::vector<int> areas = runningAreas(play);
    for (int round = 0; round < areaRounds; ++round)
        std::ranges::copy(areas, std::back_inserter(track_.TabAreaIndex));
    laySections(play, sceneryAreas(play));
    dressCourse(play, startDoodadChance, startColumns);
    watchRunner(play, blockSize);
}

void Running::rule() {
    Actor& player = play.player();
    if (player.p.isStopped)
        testCrash(player);
    if (player.p.isHitten)
        crashShake(play);
    else if (!player.isMoving())
        step(player);
    if (track_.entersSection())
        growHarder();
    if (const auto column = track_.rebuild())
        thinOut(*column);
    play.showScore();
}

void Running::onPlayerStep(Direction direction) {
    ++play.gpState.curScore;
    rewardCheck(play, play.player());
    if (direction != Direction::r)
        play.taud.playAny("swipe");
}

/// A refused change of lane leaves the sheep stopped too, and from then on it gets away with less.
void Running::testCrash(Actor& player) {
    for (const Cell cell : {player.cell() + mvAtlas(Direction::r), player.cell()})
        if (checkProp(play.tileEngine, cell, {play.layers.walls}))
            objHit(play, player);
}

void Running::step(Actor& player) {
    player.p.mvspd = stepTime_;
    runnerControl({.Current = stepTime_});
}

void Running::growHarder() {
    if (track_.curSection > tuning.TabGoalSection)
        track_.curSection = 1;
    propClearing_ += propClearingAdd;
    stepTime_ = std::max(stepTime_ + stepTimeAdd, shortestStepTime);
}

void Running::thinOut(const CellRect& column) {
    editTiles(play, TileEdit::removeRandom, {.prob = propClearing_, .area = column});
    editTiles(play, TileEdit::removeGrass, {.area = column, .chkLayer = play.layers.walls});
    track_.dress(column, doodadChance);
}

} // namespace qdl
