#include "rabbit/rabbit_harvest.hpp"

#include "framework/dialogs/clear_menu.hpp"
#include "gameplay/actors/actions.hpp"
#include "gameplay/actors/animation.hpp"
#include "gameplay/actors/factory.hpp"
#include "gameplay/effects/crash.hpp"
#include "gameplay/play.hpp"
#include "platform/base/error.hpp"
#include "rabbit/intruder_kinds.hpp"
#include "rabbit/rabbit_objects.hpp"
#include "rabbit/rabbit_profile.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace qdl {
namespace {

constexpr double usualBlockSize = 24;
constexpr Millis clearTime = 1500ms; ///< From the clear to its overlay.
constexpr Hit contactHit{.dmg = 5, .time = 750ms};
constexpr int mostSummonReach = 3; ///< Cells right and down of the summoner.

const IntruderKind* kindNamed(std::string_view name) {
    const auto found = std::ranges::find(tHostile, name, &IntruderKind::name);
    return found == tHostile.end() ? nullptr : &*found;
}

/// The marker's own sub-level, unless the cell's pair marker names one.
int subLevelOf(const TileMap& map, const HarvestLayers& layers, Cell cell) {
    const Properties* pair = map.propertiesAt(cell, layers.pairs);
    const Properties* marker = map.propertiesAt(cell, layers.spawns);
    const auto level = pair && pair->has("subPair") ? pair->whole("subPair") : marker->whole("diversity");
    return numberIn(level.value_or(1), 3).value_or(1);
}

} // namespace

RabbitHarvest::RabbitHarvest(Play& game)
    : Mode(game),
      harvest_(rabbitHarvestProfile), world_{game, harvest_.layers,
                                             [this](Actor& actor) -> HarvestRecord& { return record(actor); }},
      stars_(game, *this, data_, harvest_.layers) {}

CropWorld RabbitHarvest::cropWorld() {
    return {play, *this, harvest_.layers, harvest_.tiles, data_.nCrops};
}

void RabbitHarvest::setUp() {
    play.GM.txtpas = fmt::format("{}-{}", play.request.theme, play.request.levelInTheme);
    powerUps_.emplace(play.context.saveBox.progress().tlvpups.list(play.request.mode));
    data_ = scanHarvest(play.tileEngine, harvest_.layers, harvest_.respawn, play.platform.console);
    play.hudTexts.textTime->isVisible = false;
    if (data_.tPlayerRP.empty())
        throw Error("the map has no start for the rabbit");
    placeIntruders();
    placePlayer();
    stars_.placeItems();
    stars_.addIcons();
    aimCamera();
    play.gpState.curScore = data_.nCrops;
    play.showScore();
}

void RabbitHarvest::placeIntruders() {
    const TileMap& map = play.tileEngine;
    const HarvestLayers& layers = harvest_.layers;
    for (int x = 1; x <= map.width(); ++x)
        for (int y = 1; y <= map.height(); ++y) {
            const Cell cell{x, y};
            const auto name = map.property(cell, layers.spawns, "hostile");
            const IntruderKind* kind = name ? kindNamed(*name) : nullptr;
            if (!kind)
                continue;
            const int level = subLevelOf(map, layers, cell);
            const auto index = static_cast<std::size_t>(level - 1);
            Actor& intruder = *genMapObject(play, ObjectKind::hostile, cell, {.set = kind->idx, .subSet = level});
            intruder.p.mvspd = kind->mvSpd.at(index);
            HarvestRecord& entry = record(intruder);
            initStatus(entry, intruder);
            entry.traits.moveTrait = kind->moveTrait.at(index);
            entry.traits.abilityTrait = kind->abilityTrait;
            entry.mvTimer = {.cnt = kind->mvCD.at(index) - 1, .cntRng = 1, .cd = kind->mvCD.at(index)};
            entry.actTimer = {.cnt = 0, .cntRng = 1, .cd = kind->actCD};
        }
}

void RabbitHarvest::placePlayer() {
    Actor& rabbit = *genMapObject(play, ObjectKind::player, data_.tPlayerRP.front(), mainCharacter(play));
    objAnimate(rabbit, harvest_.standing(Direction::d), Animate::setframe);
    initStatus(record(rabbit), rabbit);
}

void RabbitHarvest::aimCamera() {
    TileMap& map = play.tileEngine;
    const Properties& properties = map.properties();
    const double block = properties.whole("ts").value_or(usualBlockSize);
    Camera& camera = map.camera();
    camera.setBlockSize(block);
    const CellSpan columns{4, map.width() - 3};
    const CellSpan rows{1, map.height()};
    if (properties.has("consCam"))
        camera.constrain({.columns = columns, .rows = rows});
    else if (properties.has("consCamX"))
        camera.constrain({.columns = columns});
    else if (properties.has("consCamY"))
        camera.constrain({.rows = rows});
    camera.follow(handleOf(play.player()));
}

void RabbitHarvest::rule() {
    Actor& rabbit = play.player();
    turnArrows(data_, play.tileEngine, harvest_.layers, harvest_.tiles);
    stars_.moveItems();
    stars_.getStar(rabbit, rabbit.cell());
    for (int group = 1; group <= pairCount; ++group)
        stars_.checkStarDots(group);
    stepPlayer(rabbit);
    runSummon(rabbit);
    runIntruders(rabbit);
    if (rabbit.p.isHitten)
        crashShake(play);
    spendSwipe(rabbit);
    checkStatus(rabbit, record(rabbit));
    play.gpState.curScore = std::max(data_.nCrops, 0);
    if (data_.nCrops == 0)
        clearLevel();
    play.showScore();
}

void RabbitHarvest::runSummon(Actor& rabbit) {
    HarvestRecord& status = record(rabbit);
    switch (std::exchange(status.tabStatus.Summon, SummonKind::none)) {
    case SummonKind::smnVine:
        for (const auto& intruder : play.pool.hostile) {
            applyStatus(play, harvest_.words, *intruder, record(*intruder), "getStuck");
            intruder->cancelMove();
            objAnimate(*intruder, harvest_.standing(intruder->shownFacing()), Animate::force);
        }
        break;
    case SummonKind::smnRusher: {
        // It stands, and joins no list, so that nothing it does can harm the one who called it.
        const Cell offset{play.random.whole(1, mostSummonReach), play.random.whole(1, mostSummonReach)};
        Actor& summoned = *genMapObject(play, ObjectKind::summon, rabbit.cell() + offset,
                                        {.set = play.random.upTo(static_cast<int>(tHostile.size())),
                                         .displaySize = Vec2{48, 48},
                                         .list = &summoned_});
        summoned.p.mvspd = 300ms;
        initStatus(record(summoned), summoned);
        break;
    }
    case SummonKind::none: break;
    }
}

void RabbitHarvest::runIntruders(Actor& rabbit) {
    const Target target{&rabbit, rabbit.cell()};
    for (const auto& handle : play.pool.hostile) {
        Actor& intruder = *handle;
        HarvestRecord& entry = record(intruder);
        checkStatus(intruder, entry);
        if (intruder.p.isHitten || entry.isVictorious)
            continue;
        if (!entry.isEther && intruder.cell() == rabbit.cell())
            objInteractionV2(intruder, rabbit);
        if (!intruder.isMoving() && entry.tabStatus.Movement != MovementStatus::onStuck)
            objMvmControl(world_, intruder, target);
    }
}

void RabbitHarvest::objInteractionV2(Actor& intruder, Actor& rabbit) {
    HarvestRecord& status = record(rabbit);
    if (status.isEther)
        return;
    if (status.tabStatus.Equip == Equipment::eqpPunch) {
        --status.cntStatus.EquipNum;
        objHit(play, intruder, contactHit);
    } else
        objHit(play, rabbit, contactHit);
}

/// The rule ends here: the stars and the next level are saved at once, so that leaving early loses nothing.
void RabbitHarvest::clearLevel() {
    data_.nCrops = -1;
    play.gpState.gameover = GameOver::handedOver;
    play.GM.playing = false;
    play.GM.doShowPause = false;
    play.dispGroups.ui->isVisible = false;
    if (play.crash.lightning)
        play.crash.lightning->remove();
    Actor& rabbit = play.player();
    rabbit.cancelMove();
    for (const auto& intruder : play.pool.hostile)
        intruder->cancelMove();
    objAnimate(rabbit, harvest_.victory(rabbit.shownFacing()), Animate::force);

    FamilyProgress& progress = play.context.saveBox.progress();
    const ModeCode mode = play.request.mode;
    const int level = play.request.level;
    progress.tlvstars.raise(mode, level, std::min(play.gpState.curStar, FamilyProgress::mostStars));
    progress.tlvunlk.set(mode, level, 1);
    progress.tlvunlk.set(mode, level + 1, 1);
    play.context.saveBox.save();
    play.timeline.after(*this, clearTime, [this] { genClearMenu(play.context, play.sceneView, play.gpState.curStar); });
}

} // namespace qdl
