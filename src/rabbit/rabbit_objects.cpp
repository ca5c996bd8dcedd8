/*
 * Tells the actor factory how to make each kind of object in the rabbit's harvest, through a
 * static table of sheets, sequence builders and shaping functions. A sequence builder turns a set
 * number into frame numbers on the sheet; a shaping function sets an actor's speed, facing or
 * tint, or starts its animation. The profiles in rabbit_profile.cpp ask for these sequences by
 * name, so a renamed one has to change there too.
 */
#include "rabbit/rabbit_objects.hpp"

#include "gameplay/play.hpp"
#include "rabbit/rabbit_sheets.hpp"

namespace qdl::rabbit {
namespace {

constexpr Vec2 small{tileBaseSize, tileBaseSize};
constexpr int endless = 0;
constexpr int once = 1;
constexpr int framesInRow = 12;  ///< A character's row: three blocks of four for an intruder.
constexpr int framesInBlock = 4; ///< A sub-level of an intruder, or a star's turn.
constexpr Millis walkTime = 350ms;
constexpr Millis poseTime = 200ms;
constexpr Millis victoryTime = 1200ms;
constexpr Millis starTurn = 750ms;
constexpr Color intruderTint{1, 0, 0};

/// One sequence serves every facing: the sheets draw the characters facing right.
void addFacings(std::vector<Sequence>& sequences, std::string_view name, int first, int count, Millis time, int loops) {
    sequences.push_back({std::string(name), frameRun(first, count), time, loops});
}

/// Moving, standing and hit: what every character has, from `base` on.
std::vector<Sequence> character(int base) {
    std::vector<Sequence> sequences;
    addFacings(sequences, "mov", base + 1, 2, walkTime, endless);
    addFacings(sequences, "stn", base + 3, 1, poseTime, once);
    addFacings(sequences, "hit", base + 4, 1, poseTime, once);
    return sequences;
}

std::vector<Sequence> rabbit(int set, const ObjectSpec& /*spec*/, const SequenceNames& /*names*/,
                             const ModeTuning& /*tuning*/) {
    // Sets count from 1. Set 2 has base 12, so it walks on frames 13 and 14, eats on 17 and 18 and
    // cheers on 23 and 24.
    const int base = (set - 1) * framesInRow;
    auto sequences = character(base);
    addFacings(sequences, "eat", base + 5, 2, poseTime, endless);
    addFacings(sequences, "vic", base + 11, 2, victoryTime, endless);
    return sequences;
}

std::vector<Sequence> intruder(int set, const ObjectSpec& spec, const SequenceNames& /*names*/,
                               const ModeTuning& /*tuning*/) {
    // The sub-level picks a block within the row: set 3 with subSet 2 gives 24 + 4 = 28, so it
    // walks on 29 and 30, stands on 31 and is hit on 32. subSet has to stay within 1 to 3, or the
    // frames come from a neighbouring row.
    return character((set - 1) * framesInRow + (spec.subSet - 1) * framesInBlock);
}

std::vector<Sequence> star(int set, const ObjectSpec& /*spec*/, const SequenceNames& /*names*/,
                           const ModeTuning& /*tuning*/) {
    // A star's set takes one block, not a whole row: set 3 turns through frames 9 to 12.
    return {{"dflt", frameRun((set - 1) * framesInBlock + 1, framesInBlock), starTurn, endless}};
}

void walksAtPlayerSpeed(Play& play, Actor& actor, int /*set*/, const ObjectSpec& /*spec*/) {
    actor.p.mvspd = play.tuning.TabSpeedPlayer;
    actor.p.isFollowing = false;
}

/// A facing that the map sets on the intruder's cell wins over a random one.
std::optional<Direction> facingOnMap(const Play& play, Cell cell) {
    // The order of the keys is their rank. One that is absent or names no direction passes the
    // turn to the next; if neither helps, the caller keeps its random facing.
    for (const std::string_view key : {"dlfFacing", "cmdmv"}) {
        if (const auto facing =
                parseDirection(play.tileEngine.property(cell, play.layers.checkpoints, key).value_or("")))
            return facing;
    }
    return std::nullopt;
}

void shapeIntruder(Play& play, Actor& actor, int /*set*/, const ObjectSpec& /*spec*/) {
    actor.p.dirFacing = play.random.pick(tabFacing);
    actor.fill = intruderTint;
}

// The random facing is drawn even where the map then replaces it, so marks on the map do not
// change how many draws an intruder takes from play.random.
void shapeMapIntruder(Play& play, Actor& actor, int set, const ObjectSpec& spec) {
    shapeIntruder(play, actor, set, spec);
    if (const auto facing = facingOnMap(play, actor.cell()))
        actor.p.dirFacing = facing;
}

// The star's sequence loops endlessly, so one play() when it is made keeps it turning.
void turns(Play& /*play*/, Actor& actor, int /*set*/, const ObjectSpec& /*spec*/) {
    actor.play();
}

// The hostile and summon rows share their name, sheet and sequences. Only the first enters its
// actors in Pool::hostile and looks for a facing on the map; a summoned intruder gets no list here
// and keeps its random facing.
constexpr auto rows = std::to_array<ObjectKindRow>({
    {.kind = kinds::player,
     .name = "player",
     .sheet = "_Tbak_chr1",
     .frameSize = small,
     .sequences = rabbit,
     .characterType = characters::tilvane,
     .list = inPool<&Pool::player>,
     .shape = walksAtPlayerSpeed},
    {.kind = kinds::hostile,
     .name = "intruder",
     .sheet = intruderSheet,
     .frameSize = small,
     .sequences = intruder,
     .characterType = characters::intruder,
     .list = inPool<&Pool::hostile>,
     .shape = shapeMapIntruder},
    {.kind = kinds::summon,
     .name = "intruder",
     .sheet = intruderSheet,
     .frameSize = small,
     .sequences = intruder,
     .characterType = characters::intruder,
     .shape = shapeIntruder},
    {.kind = kinds::item_star,
     .name = "item_star",
     .sheet = starSheet,
     .frameSize = small,
     .sequences = star,
     .characterType = characters::item_star,
     .shape = turns},
    {.kind = kinds::custom, .name = "custom", .sheet = starSheet, .frameSize = small},
});

// A kind with two rows stops the build.
static_assert(namesEachKindOnce(rows));

} // namespace

std::span<const ObjectKindRow> rabbitObjectKinds() {
    return rows;
}

} // namespace qdl::rabbit
