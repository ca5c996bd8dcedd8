/*
 * Works out which frames of a sheet make up the named sequences of a rabbit, an intruder, a star
 * or a gadget. genSpriteSet picks by kind, baseOf turns set and sub-set into an offset, and the
 * row helpers count their frames from it.
 */
#include "rabbit/rabbit_sheets.hpp"

namespace qdl::rabbit {
namespace {

constexpr int endless = 0;
constexpr int once = 1;

constexpr int framesInRow = 12;
constexpr int framesInSubSet = 4;
constexpr int framesPerStar = 4;

constexpr Millis poseTime = 200ms;
constexpr Millis victoryTime = 1200ms;

/// The first frame of a character's group, less one.
int baseOf(int set, int subSet) {
    // Both numbers count from 1: set 2, sub-set 3 gives 12 + 8 = 20, so walkStandHit then uses
    // frames 21 to 24.
    return (set - 1) * framesInRow + (subSet - 1) * framesInSubSet;
}

/// Two steps, standing and hit: all that an intruder has, and where the rabbit's row begins.
std::vector<Sequence> walkStandHit(int base, Millis walkTime) {
    return {{"mov", frameRun(base + 1, 2), walkTime, endless},
            {"stn", {base + 3}, poseTime, once},
            {"hit", {base + 4}, poseTime, once}};
}

std::vector<Sequence> rabbitRow(int base, Millis walkTime) {
    auto sequences = walkStandHit(base, walkTime);
    sequences.push_back({"eat", frameRun(base + 5, 2), poseTime, endless});
    sequences.push_back({"vic", frameRun(base + 11, 2), victoryTime, endless});
    return sequences;
}

} // namespace

std::vector<Sequence> genSpriteSet(SheetKind kind, int set, SetOptions options) {
    switch (kind) {
    case SheetKind::tilvane: return rabbitRow(baseOf(set, options.subSet), options.animSpeed);
    case SheetKind::hostileS: return walkStandHit(baseOf(set, options.subSet), options.animSpeed);
    case SheetKind::item_star:
        // Set 3 begins at 2 * 4 + 1 = 9 and ends with frame 12.
        return {{"dflt", frameRun((set - 1) * framesPerStar + 1, framesPerStar), options.animSpeed, endless}};
    case SheetKind::gadget: return {{"dft", {set}, 100ms, endless}};
    }
    return {};
}

} // namespace qdl::rabbit
