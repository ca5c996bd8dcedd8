#include "modes/punching/waves.hpp"

#include "gameplay/play.hpp"

namespace qdl::punch {
namespace {

constexpr int LevelGap = 65;      ///< Frames of the breather.
constexpr int LevelGapRange = 20; ///< All but the first are up to this many frames shorter.
constexpr int fewestHoles = 3;
constexpr int holePatience = 30; ///< Frames before the camera leaves a view with too few holes.
constexpr double gunSwitchChance = 0.5;

/// A wave brings `Base`, a random 1 to `RndAdd`, and `Add` times its number.
constexpr struct {
    int Base = 3;
    int RndAdd = 5;
    int Add = 1;
} WaveSpawnNum;

} // namespace

Waves::Waves(Play& play, Garden& garden, Spawner& spawner, Moles& moles)
    : play_(play), garden_(garden), spawner_(spawner), moles_(moles), guns_(play.random) {}

void Waves::update() {
    if (!GenWave_ && spawner_.hasRooms())
        awaitStart();
    else if (!GenWave_ && !garden_.isScrolling())
        awaitHoles();
    if (!spawner_.hasGoods() && !moles_.isAnyInPlay())
        startNextWave();
    if (!garden_.isScrolling() && !spawner_.hasRooms())
        searchHoles();
    if (!garden_.isScrolling() && guns_.tick())
        fire();
    if (guns_.isEmpty())
        switchGun();
}

void Waves::awaitStart() {
    if (startWait_++ < LevelGap)
        return;
    startWait_ = play_.random.upTo(LevelGapRange);
    GenWave_ = true;
}

void Waves::awaitHoles() {
    if (CameraDelay_++ < holePatience)
        return;
    CameraDelay_ = 0;
    garden_.scroll();
}

/// A gun that comes with the first wave of a tier is drawn by the new tier's weights, but keeps the old one's pace.
void Waves::startNextWave() {
    const int wave = ++play_.gpState.curWave;
    GenWave_ = false;
    guns_.restartClock();
    play_.taud.play("ring");
    spawner_.setRooms({});
    garden_.scroll();
    if (play_.random.chance(gunSwitchChance))
        switchGun();
    if (tierOfWave(wave) > tierOfWave(wave - 1)) {
        CurrentWaveThreshold_ = tierOfWave(wave);
        spawner_.genData(play_.request.mode, CurrentWaveThreshold_);
    }
    spawner_.genGoods(WaveSpawnNum.Base + play_.random.upTo(WaveSpawnNum.RndAdd) + WaveSpawnNum.Add * wave);
}

void Waves::searchHoles() {
    if (const auto holes = garden_.holesInView(); std::ssize(holes) >= fewestHoles)
        spawner_.setRooms(holes);
}

/// The bullet is spent even when every hole is taken.
void Waves::fire() {
    if (!GenWave_ || !spawner_.hasGoods() || moles_.rest().empty())
        return;
    guns_.spendBullet();
    moleRelease();
}

void Waves::moleRelease() {
    if (const auto spawn = spawner_.exportGoods())
        moles_.moleSpawn(*spawn, guns_.pace(), CurrentWaveThreshold_);
}

void Waves::switchGun() {
    guns_.switchGun(play_.gpState.curWave, CurrentWaveThreshold_);
}

} // namespace qdl::punch
