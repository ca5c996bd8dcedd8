#include "modes/saving/wave_spawner.hpp"

#include "gameplay/actors/factory.hpp"
#include "gameplay/play.hpp"
#include "modes/sheep_objects.hpp"

#include <algorithm>
#include <optional>

namespace qdl {
namespace {

constexpr Millis SheepSpeed = 300ms;           ///< The sheep's step time before the first wave.
constexpr Millis SpeedWaveIncreaseRatio = 4ms; ///< Taken off it with every wave,
constexpr Millis SpeedCap = 180ms;             ///< down to this.
constexpr double SpeedVariation = 0.02;        ///< A unit is faster by this share, up to `speedSteps` times over.
constexpr double SpeedLameRatio = 0.65;        ///< A lame sheep's step time over a sound one's.
constexpr std::array bombSheepSizes{42.0, 52.0, 64.0}; ///< Level points.

constexpr int speedSteps = 10;
constexpr int sheepOddsInFormation = 5;
constexpr int bombOddsInFormation = 8;

struct WolfBreed {
    double SpeedRatioWolf = 0.8; ///< Its step time over the sheep's.
    double size = 64;            ///< Level points.
};

WolfBreed breedOf(WolfType type) {
    switch (type) {
    case WolfType::red: return {0.45, 72};
    case WolfType::white: return {1, 80};
    case WolfType::boss: return {1.2, 96};
    default: return {};
    }
}

/// A very wide screen reaches into the field on which waves gather, where units would appear out of thin air.
Cell stepOutOfSight(const Play& play) {
    Cell step;
    while (play.tileEngine.cellToScreen(Muster::corner + step).x < play.screen.DR)
        ++step.x;
    return step;
}

} // namespace

WaveSpawner::WaveSpawner(Play& play, int wave)
    : plan(planWave(wave, play.random)), play_(play),
      cspd_shp_(std::max(SheepSpeed - SpeedWaveIncreaseRatio * wave, SpeedCap)) {}

void WaveSpawner::genYketWave(WaveUnit unit, int count, std::optional<Formation> formation) {
    if (play_.isOver())
        return;
    if (formation) {
        SpeedEqual = true;
        swaps.sheep = sheepOddsInFormation;
        swaps.bomb = bombOddsInFormation;
    }
    const Muster muster(play_.random, formation, plan.isFiveGroups);
    const Cell setBack = stepOutOfSight(play_);
    for (int index = 0; index < count; ++index) {
        const Cell cell = muster.cellOf(index) + setBack;
        WaveUnit made = swapped(unit);
        if (plan.bombBudget > 0 && play_.random.oneIn(2 * count)) {
            --plan.bombBudget;
            made = {.bombSize = 1};
        }
        if (made.wolf)
            makeWolf(cell, *made.wolf);
        else
            makeSheep(cell, made);
    }
}

WaveUnit WaveSpawner::swapped(WaveUnit unit) const {
    Random& random = play_.random;
    if (random.oneIn(swaps.sheep))
        return {};
    if (random.oneIn(swaps.bomb))
        return {.bombSize = random.upTo(plan.bombSizeLimit)};
    for (const auto& [odds, type] : {std::pair{swaps.disguise, WolfType::disguised},
                                     {swaps.secondDisguise, WolfType::secondDisguise},
                                     {swaps.white, WolfType::white},
                                     {swaps.boss, WolfType::boss}})
        if (random.oneIn(odds))
            return {type};
    return unit;
}

void WaveSpawner::makeSheep(Cell cell, const WaveUnit& unit) const {
    ObjectSpec spec = mainCharacter(play_);
    std::optional<BombSize> bomb;
    if (unit.bombSize > 0) {
        const double size = bombSheepSizes.at(unit.bombSize - 1);
        spec = {.set = sheep_set::bomb, .displaySize = Vec2{size, size}};
        bomb = static_cast<BombSize>(unit.bombSize);
    }
    const auto sheep = genSheep(play_, cell, spec, bomb);
    sheep->p.mvspd = stepTime(1) * (unit.lame ? SpeedLameRatio : 1);
}

void WaveSpawner::makeWolf(Cell cell, WolfType type) const {
    // The disguise is the fleece of the edition's own sheep.
    const int set = static_cast<int>(type) + (type == WolfType::disguised ? play_.context.build.APP_PLUS : 0);
    const WolfBreed breed = breedOf(type);
    Actor& wolf = *genMapObject(play_, kinds::wlf, cell, {.set = set, .displaySize = Vec2{breed.size, breed.size}});
    toughen(wolf, play_.random);
    wolf.p.mvspd = stepTime(breed.SpeedRatioWolf);
}

Millis WaveSpawner::stepTime(double ratio) const {
    return SpeedEqual ? cspd_shp_ : cspd_shp_ * ratio * (1 - SpeedVariation * play_.random.whole(0, speedSteps));
}

} // namespace qdl
