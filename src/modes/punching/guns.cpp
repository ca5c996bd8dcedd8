#include "modes/punching/guns.hpp"

#include "modes/common/pick_list.hpp"
#include "platform/base/random.hpp"

#include <algorithm>

namespace qdl::punch {
namespace {

struct GunType {
    int Bullets = 0; ///< In its magazine when the game starts.
    int BRndAdd = 0; ///< It is loaded with a random 1 to this many more at each turn.
    int BPS = 0;     ///< A burst lasts this many frames and a random 1 to `BPSRndAdd`.
    int BPSRndAdd = 0;
    Pace change;
};

// clang-format off
constexpr std::array<GunType, gunCount> FormatGunType{{
    {5,  3, 0, 2, {-10,   0ms,   0}}, // pistol
    {2,  3, 2, 3, { 60,  90ms,  75}}, // shotgun
    {3, 12, 0, 1, {-60, -45ms,  90}}, // machinegun
    {3,  2, 0, 3, {-45, -30ms, 120}}, // autoshotgun
    {0,  3, 5, 5, {115,  90ms, 150}}, // burst
}};
// clang-format on

constexpr int ThresholdMod = -3;  ///< What each tier adds to every time of the pace, in that time's unit.
constexpr int SpawnGapRange = 25; ///< After a burst the clock has a head start of up to this many frames.

Pace paceOf(const GunType& gun, int tier) {
    const int haste = ThresholdMod * tier;
    return {std::max(TimeBase.SpawnGap + haste + gun.change.SpawnGap, TimeCap.SpawnGap),
            std::max(TimeBase.MoleSpeed + Millis(haste) + gun.change.MoleSpeed, TimeCap.MoleSpeed),
            std::max(TimeBase.MoleStay + haste + gun.change.MoleStay, TimeCap.MoleStay)};
}

} // namespace

Guns::Guns(Random& random) : random_(random) {
    std::ranges::transform(FormatGunType, Bullets_.begin(), &GunType::Bullets);
}

bool Guns::tick() {
    if (++spawnClock_ <= pace_.SpawnGap)
        return false;
    const GunType& gun = FormatGunType.at(FormatGun_);
    if (spawnClock_ >= pace_.SpawnGap + gun.BPS + random_.upTo(gun.BPSRndAdd))
        spawnClock_ = random_.upTo(SpawnGapRange);
    return true;
}

void Guns::switchGun(int wave, int tier) {
    FormatGun_ = drawWeighted(tierNumber(tierOfWave(wave)).FormatGunRate, random_);
    const GunType& gun = FormatGunType.at(FormatGun_);
    Bullets_.at(FormatGun_) += random_.upTo(gun.BRndAdd);
    pace_ = paceOf(gun, tier);
}

} // namespace qdl::punch
