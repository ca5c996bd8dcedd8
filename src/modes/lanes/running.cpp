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

constexpr int areaRounds = 8; ///< Times that the level's areas repeat in the list.

constexpr struct {
    CourseLook look{.blockSize = 40, .laidDoodads = 0.25, .builtDoodads = 0.1};
    struct {
        Millis Current = 225ms; ///< The step time in the first section.
        Millis BaseAdd = -5ms;  ///< Added with each new section,
        Millis Max = 72ms;      ///< down to this.
    } Speed;
    struct {
        double Prop = 0.8;       ///< The chance that an obstacle which may be left out is.
        double PropAdd = -0.004; ///< Added with each new section.
    } Ratio;
} runData;

} // namespace

void Running::setUp() {
    play.hudTexts.textTime->isVisible = false;
    play.GM.uipasoy = belowTopBanner;
    placeRunner(play, 1).p.characterType = characters::playerSheep;
    const std::vector<int> areas = runningAreas(play);
    for (int round = 0; round < areaRounds; ++round)
        std::ranges::copy(areas, std::back_inserter(track_.TabAreaIndex));
    laySections(play, sceneryAreas(play));
    dressCourse(play, runData.look.laidDoodads, startColumns);
    watchRunner(play, runData.look);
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
    player.p.mvspd = std::max(runData.Speed.Current + runData.Speed.BaseAdd * sectionsRun_, runData.Speed.Max);
    runnerControl({.Current = player.p.mvspd});
}

void Running::growHarder() {
    if (track_.curSection > tuning.TabGoalSection)
        track_.curSection = 1;
    ++sectionsRun_;
}

void Running::thinOut(const CellRect& column) {
    const double propClearing = runData.Ratio.Prop + runData.Ratio.PropAdd * sectionsRun_;
    editTiles(play, TileEdit::removeRandom, {.prob = propClearing, .area = column});
    editTiles(play, TileEdit::removeGrass, {.area = column, .chkLayer = play.layers.walls});
    track_.dress(column, runData.look.builtDoodads);
}

} // namespace qdl
