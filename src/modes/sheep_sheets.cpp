/*
 * Works out which frames of a sheet make up each named sequence of a character. genSpriteSet turns
 * the set into the number of frames before it and picks a layout function. For characters and
 * add-ons that function fills a Block, which adds up base, row and column to a first frame; the
 * simpler kinds list their frames directly. Nothing is kept between calls, so equal arguments give
 * equal sequences.
 */
#include "modes/sheep_sheets.hpp"

#include "gameplay/profile.hpp"
#include "gameplay/tuning.hpp"

#include <span>

namespace qdl {
namespace {

constexpr int endless = 0;
constexpr int once = 1;
constexpr Millis wolfHitTime = 1600ms; ///< In every mode.

// Frames in a row of a sheet.
constexpr int smallRow = 12;
// A side-on wolf fills such a row exactly: walking takes columns 1 to 3, eating 4 to 6 and being
// hit 7 and 8.
constexpr int largeRow = 8;

/// Frames side by side in a character's row.
struct Strip {
    // Counted from 1, like the frames themselves.
    int column = 1;
    int count = 1;
    Millis time = 0ms;
    int loopCount = endless;
};

constexpr Strip walking{1, 3, 350ms};
constexpr Strip braking{1, 3, 650ms};
constexpr Strip dashing{1, 3, 225ms};
// Add-ons dash in columns 4 to 6, where the characters have their eating frames.
constexpr Strip addOnDashing{4, 3, 225ms};
constexpr Strip sleeping{9, 2, 2800ms};
constexpr Strip jumping{11, 2, 1600ms};
// Holds the second of the two jumping frames.
constexpr Strip falling{12, 1, 1600ms};

Strip eating(const ModeTuning& tuning) {
    return {4, 3, 250ms, tuning.eatsOnce ? once : endless};
}

Strip reeling(Millis time) {
    return {7, 2, time, once};
}

constexpr std::array allWays{Direction::r, Direction::l, Direction::d, Direction::u};
constexpr std::array sideways{Direction::r, Direction::l};

/// The side row, which serves both left and right, comes first; then the front and the back.
int rowFacing(Direction facing) {
    // Left and right both end in the default, as they share the side row.
    switch (facing) {
    case Direction::d: return 1;
    case Direction::u: return 2;
    default: return 0;
    }
}

/// Collects the sequences of one character's block of the sheet.
struct Block {
    int base = 0;   ///< Frames before the block.
    int stride = 0; ///< Frames from its side row to its front row, and on to its back row.
    std::vector<Sequence> sequences;

    void add(std::string name, Strip strip, int row = 0) {
        // For sheep set 2 eating towards the front: 36 before the block, 12 for the row and column
        // 4 give 52, so frames 52 to 54.
        const int first = base + stride * row + strip.column;
        sequences.push_back({std::move(name), frameRun(first, strip.count), strip.time, strip.loopCount});
    }

    void add(SequenceFamily family, Strip strip, std::span<const Direction> facings) {
        for (const Direction facing : facings)
            add(family(facing), strip, rowFacing(facing));
    }

    // Both gaits are named after the walk to the right only, and lie in the side row.
    void addRunnerGaits(SequenceFamily walk, Strip fast) {
        add(walk(Direction::r) + "slw", braking);
        add(walk(Direction::r) + "fst", fast);
    }

    void addPoses(const SequenceNames& names, const ModeTuning& tuning, std::span<const Direction> facings) {
        add(names.hit, reeling(tuning.hitTime), facings);
        add(names.sleep, sleeping, facings);
        add(names.jump, jumping, facings);
        add(names.fall, falling, facings);
    }
};

// The walk to the right must stay first, as it is what a new sprite shows.
std::vector<Sequence> fourFacings(Block block, const SequenceNames& names, const ModeTuning& tuning) {
    block.add(names.walk, walking, allWays);
    block.addRunnerGaits(names.walk, dashing);
    block.add(names.eat, eating(tuning), allWays);
    block.addPoses(names, tuning, allWays);
    return block.sequences;
}

std::vector<Sequence> sideOnly(Block block, const SequenceNames& names, const ModeTuning& tuning) {
    block.add(names.walk, walking, sideways);
    block.add(names.eat, eating(tuning), sideways);
    // Takes the fixed time, not the tuning's hitTime that the four-way characters use.
    block.add(names.hit, reeling(wolfHitTime), sideways);
    return block.sequences;
}

/// An add-on copies its host's sequence by name, so it has names for ways that it is not drawn facing.
std::vector<Sequence> addOn(Block block, const SequenceNames& names, const ModeTuning& tuning) {
    // The stride of an add-on's block is 0, so all four names lead to the same frames: 13 to 15
    // for rider 2.
    block.add(names.walk, walking, allWays);
    block.add(names.eat, walking, allWays);
    block.addRunnerGaits(names.walk, addOnDashing);
    block.addPoses(names, tuning, sideways);
    return block.sequences;
}

std::vector<Sequence> monkeyPair(int set) {
    // Set 3 is frames 5 and 6.
    const std::vector forwards{2 * set - 1, 2 * set};
    const std::vector backwards{2 * set, 2 * set - 1};
    return {
        {"apl", forwards, 2800ms, endless},  {"act", forwards, 100ms, once}, {"actslow", forwards, 1000ms, once},
        {"actrev", backwards, 1000ms, once}, {"lp5", backwards, 100ms, 5},   {"lp0", forwards, 1000ms, endless},
    };
}

std::vector<Sequence> moleBoard() {
    // The frames begin after 48, which leaves room before them for four punching strips of twelve.
    return {{"bunny", frameRun(49, 16), 3000ms}, {"mole", frameRun(65, 28), 3000ms}, {"bomb", frameRun(93, 4), 3000ms}};
}

} // namespace

std::vector<Sequence> genSpriteSet(SheetKind kind, int set, const SequenceNames& names, const ModeTuning& tuning) {
    // Sets count from 1, so a random set of 0 must be resolved before this call, or the base turns
    // negative.
    const int setsBefore = set - 1;
    switch (kind) {
    case SheetKind::yorbel:
    case SheetKind::yjodan: return fourFacings({.base = 3 * smallRow * setsBefore, .stride = smallRow}, names, tuning);
    // There is one such wolf, so the set is ignored. Its rows span 16 frames because the poses
    // reach column 12, beyond a single row of 8.
    case SheetKind::wolf3d: return fourFacings({.stride = 2 * largeRow}, names, tuning);
    case SheetKind::wolf: return sideOnly({.base = largeRow * setsBefore}, names, tuning);
    case SheetKind::addon_s2h: return addOn({.base = smallRow * setsBefore}, names, tuning);
    case SheetKind::addon_s2w: return addOn({}, names, tuning);
    case SheetKind::kadrip: return monkeyPair(set);
    case SheetKind::yorbel_punch: return {{"shpunch", frameRun(smallRow * setsBefore + 1, smallRow), 3000ms}};
    case SheetKind::mole_punch: return moleBoard();
    case SheetKind::gadget: return {{"dft", {set}, 100ms}};
    }
    // A kind without a case gets no sequences at all.
    return {};
}

} // namespace qdl
