/*
 * Counts down the frames to the next wave, then builds a new WaveSpawner and has it make the units
 * its plan calls for. A wave of one kind goes through sendLater and send to the method for that
 * kind, while five groups go straight to sendWolves. All of them work on the same wave_, so odds
 * and pace set for one group still hold for the next, until a new wave replaces it.
 */
#include "modes/saving/waves.hpp"

#include "gameplay/play.hpp"

namespace qdl {
namespace {

constexpr int cdWave = 210; ///< Frames between waves, at least;
constexpr int cdrWave = 30; ///< to which this many are added
constexpr int rcdrWave = 5; ///< up to this many times.

constexpr Millis headStartOfChased = 2500ms;

constexpr WaveUnit sheep;
constexpr WaveUnit normalWolf{WolfType::normal};

} // namespace

// The wave starts on the call that finds the count at 0: a count of 210 gives 210 calls that
// return false, and the next one starts it.
bool Waves::update() {
    if (cntWave_ > 0) {
        --cntWave_;
        return false;
    }
    startWave();
    return true;
}

void Waves::startWave() {
    // Gives 210, 240 and so on up to 360 frames. It has to be set before anything is sent, as
    // sendSheep overwrites it.
    cntWave_ = cdWave + cdrWave * play_.random.whole(0, rcdrWave);
    // Building the spawner anew also clears the swaps and the equal pace of the last wave.
    wave_.emplace(play_, ++play_.gpState.curWave);
    if (wave_->plan.isFiveGroups)
        sendFiveGroups();
    else
        sendLater(wave_->plan.kind, 0ms);
}

void Waves::sendFiveGroups() {
    constexpr int groups = 5;
    constexpr int largestBase = 3;
    for (int group = 0; group < groups; ++group) {
        // Replaces the planned base, so at level 1 each group has 2 to 4 wolves and at level 3 it
        // has 6 to 8.
        wave_->plan.countBase = play_.random.upTo(largestBase);
        sendWolves();
    }
}

void Waves::sendLater(WaveKind kind, Millis delay) {
    // Only the kind is stored; plan and swaps are read from wave_ when the call fires.
    play_.timeline.after(*this, delay, [this, kind] { send(kind); });
}

void Waves::send(WaveKind kind) {
    switch (kind) {
    case WaveKind::wolves: return sendWolves();
    // In a formation the sheep's group has already set SpeedEqual, so the wolves then come at the
    // sheep's pace rather than a faster one.
    case WaveKind::chasing: sendLater(WaveKind::sheep, 0ms); return sendLater(WaveKind::wolves, headStartOfChased);
    case WaveKind::mix: return sendMix();
    case WaveKind::disguise: return sendDisguised();
    case WaveKind::redwolves: return wave_->genYketWave({WolfType::red}, byLevel({{3, 3}, {5, 5}, {7, 7}}));
    case WaveKind::whitewolves: return wave_->genYketWave({WolfType::white}, byLevel({{2, 2}, {3, 2}, {4, 3}}));
    case WaveKind::bomb: return wave_->genYketWave({.bombSize = play_.random.upTo(wave_->plan.bombSizeLimit)}, 2);
    case WaveKind::bosswolves: return wave_->genYketWave({WolfType::boss}, byLevel({{1, 2}, {2, 3}, {3, 4}}));
    case WaveKind::sheep: return sendSheep();
    }
}

/// The swaps come on afterwards, so they change only the later groups of the wave.
void Waves::sendWolves() {
    const WavePlan& plan = wave_->plan;
    wave_->genYketWave(normalWolf, plan.countBase + byLevel({{1}, {3}, {5}}), plan.formation);
    wave_->swaps.disguise = byLevel({{0}, {6}, {4}});
    wave_->swaps.white = byLevel({{0}, {0}, {6}});
    wave_->swaps.boss = byLevel({{0}, {0}, {10}});
}

/// All keep one pace, so that the wolves are hard to tell from the flock.
void Waves::sendMix() {
    // Must come before the first group, as a unit's step time is fixed when it is made.
    wave_->SpeedEqual = true;
    wave_->genYketWave(sheep, byLevel({{3}, {5}, {7, 3}}));
    wave_->genYketWave(normalWolf, byLevel({{3}, {2}, {1}}));
    wave_->genYketWave({WolfType::disguised}, byLevel({{2}, {4}, {8}}));
}

void Waves::sendDisguised() {
    const WavePlan& plan = wave_->plan;
    // Here byLevel gives odds, not a number of units: never at level 1, one in 8 at level 2, one
    // in 6 at level 3.
    const bool wearsSecond = play_.random.oneIn(byLevel({{0}, {8}, {6}}));
    wave_->genYketWave({wearsSecond ? WolfType::secondDisguise : WolfType::disguised},
                       plan.countBase + byLevel({{-2}, {-1}, {0}}), plan.formation);
    wave_->genYketWave(normalWolf, byLevel({{1, 2}, {2, 6}, {3, 2}}), plan.formation);
    // Below level 3 the count is 0 and no red wolf is made.
    wave_->genYketWave({WolfType::red}, byLevel({{0}, {0}, {1, 2}}), plan.formation);
    wave_->swaps.white = byLevel({{0}, {5}, {0}});
    wave_->swaps.boss = byLevel({{0}, {0}, {7}});
    wave_->swaps.secondDisguise = byLevel({{0}, {8}, {6}});
}

void Waves::sendSheep() {
    // Shortens the wait to 180 frames, for a chasing wave too, since its sheep also come through
    // here.
    cntWave_ = cdWave - cdrWave;
    wave_->genYketWave(sheep, byLevel({{2, 2}, {4, 3}, {6, 4}}), wave_->plan.formation);
}

// Needs an entry for each level the plan can give. At level 2, {5, 5} makes 6 to 10; without sides
// the base stands and nothing is rolled.
int Waves::byLevel(std::initializer_list<Count> counts) const {
    const Count count = *std::next(counts.begin(), wave_->plan.level - 1);
    return count.base + (count.sides > 0 ? play_.random.upTo(count.sides) : 0);
}

} // namespace qdl
