/*
 * Describes as data how the sheep family's objects are made: a table of rows by kind, and a table
 * from map tags to small spawning functions. A row names a sheet and a frame size, and can point
 * to functions that lay out the sequences, choose the list, turn the requested set into one on the
 * sheet, shift the drawing and finish the actor. The tags and genSheep both go through
 * genMapObject with a kind and a spec, so the settings they share stay in the rows. The functions
 * keep no state of their own; what varies comes from the play, its tuning and its random source.
 */
#include "modes/sheep_objects.hpp"

#include "gameplay/play.hpp"
#include "modes/sheep_sheets.hpp"

namespace qdl {
namespace {

constexpr Vec2 small{tileBaseSize, tileBaseSize};
constexpr Vec2 large{64, 64};
// Half of what a large frame has over a tile in height: a centred frame raised by this stands on
// the tile's lower edge.
constexpr double largeLift = (large.y - tileBaseSize) / 2;
// Comes on top of the growth. A rocket frame 84 wide and shown 42 high has a growth of -21, so its
// drop is 21 - 31 = -10.
constexpr double rocketLift = 31;

constexpr int setsOnSheepSheet = 4;
constexpr std::string_view editionSheepSheet = "_chr2"; ///< Its patterns follow on from those of "_chr1".
constexpr int sheepHitPoints = 5;
// Monkey 2 with a job gets pair 8 * 2 = 16, so frames 31 and 32; a guest of set 2 counts on from
// pair 8 instead.
constexpr int pairsOfMonkey = 8; ///< Each monkey has this many pairs of frames, the last for its job.
constexpr int guestPairs = 3;    ///< The first ones are for looking on.
// The gadget layout takes the set as the frame, so cloud 1 shows frame 21 and cloud 2 frame 22.
constexpr int framesBeforeClouds = 20;

// Fixes the layout at compile time, which gives every SheetKind a plain function of the signature
// that a row's sequences need.
template <SheetKind layout>
std::vector<Sequence> laidOut(int set, const ObjectSpec& /*spec*/, const SequenceNames& names,
                              const ModeTuning& tuning) {
    return genSpriteSet(layout, set, names, tuning);
}

// Monkeys with a job and guests alike go into the play's npcs, not into a list of the pool.
Actors* amongMonkeys(Play& play) {
    return &play.npcs;
}

/// By the width, so that a tall frame counts as grown.
double growth(Vec2 frameSize, Vec2 displaySize) {
    // A rider's frame of 42 by 84, shown at that size, gives (84 - 42) / 2 = 21, though it is not
    // enlarged at all. A square frame shown at its own size gives 0.
    return (displaySize.y - frameSize.x) / 2;
}

// The value is a duration, despite the field's name, and comes from the mode's tuning.
void walksAtPlayerSpeed(Play& play, Actor& actor, int /*set*/, const ObjectSpec& /*spec*/) {
    actor.p.mvspd = play.tuning.TabSpeedPlayer;
}

void isFrameBased(Play& /*play*/, Actor& actor, int /*set*/, const ObjectSpec& /*spec*/) {
    actor.p.frmbased = true;
}

void keepsPattern(Play& /*play*/, Actor& actor, int set, const ObjectSpec& /*spec*/) {
    actor.p.pattern = set;
}

// Finishes a new sheep: it lies asleep, facing a random way, until a mode takes it up.
void shapeSheep(Play& play, Actor& sheep, int set, const ObjectSpec& spec) {
    // Keeps the patterns of the two sheets apart: set 2 stays 2 on "_chr1" and becomes 6 on
    // "_chr2".
    sheep.p.pattern = spec.sheet == editionSheepSheet ? set + setsOnSheepSheet : set;
    sheep.p.hp = sheepHitPoints;
    sheep.p.mvspd = play.tuning.TabSpeedPlayer;
    sheep.p.dirFacing = play.random.pick(tabFacing);
    // A mode that names no layer for its sheep leaves them on the one they already have.
    sheep.layer = play.tuning.TabSheepLayer.value_or(sheep.layer);
    // Needs the facing chosen above, because dirFacing is optional and is read here without a
    // test.
    sheep.setSequence(play.sequences.sleep(*sheep.p.dirFacing));
    sheep.play();
}

void looksOn(Play& play, Actor& guest, int /*set*/, const ObjectSpec& /*spec*/) {
    guest.play();
    // Draws from the play's own random source, so adding or dropping a draw here shifts the later
    // picks from that source.
    guest.mirror(play.random.chance(0.5));
}

/// The intruders of the harvest: a row of each kind, and in it four frames for each of three sub-levels. The sheet
/// draws them facing right, and each sequence serves both sides.
std::vector<Sequence> intruder(int set, const ObjectSpec& spec, const SequenceNames& names,
                               const ModeTuning& /*tuning*/) {
    constexpr int framesInRow = 12;
    constexpr int framesInLevel = 4;
    constexpr Millis walkTime = 350ms;
    constexpr Millis poseTime = 200ms;
    // Both numbers count from 1. Set 2 with sub-level 3 gives 12 + 8 = 20: frames 21 and 22 walk,
    // 23 stands and 24 is hit.
    const int base = (set - 1) * framesInRow + (spec.subSet - 1) * framesInLevel;
    std::vector<Sequence> sequences;
    for (const Direction facing : tabFacing) {
        // The walk loops without end, by its count of 0, while the two poses below run once. The
        // frames do not depend on the facing; only the names do.
        sequences.push_back({names.walk(facing), frameRun(base + 1, 2), walkTime, 0});
        sequences.push_back({std::string("st") + letterOf(facing), frameRun(base + 3, 1), poseTime, 1});
        sequences.push_back({names.hit(facing), frameRun(base + 4, 1), poseTime, 1});
    }
    return sequences;
}

// Serves both the hostile and the summon rows, which differ in that only the hostile one names a
// list.
void shapeIntruder(Play& play, Actor& actor, int /*set*/, const ObjectSpec& /*spec*/) {
    constexpr Color tint{1, 0, 0};
    actor.p.dirFacing = play.random.pick(tabFacing);
    actor.fill = tint;
}

// For kinds that can be tapped whatever the mode's tuning says; sheep and side-on wolves ask the
// tuning instead.
bool always(const ModeTuning& /*tuning*/) {
    return true;
}

// Fields left out of a row keep the defaults of ObjectKindRow. The rows of the player, the
// punching player and the four-way wolf share the player's name and list, so a caller that wants
// such a wolf elsewhere must pass a list in the spec.
constexpr auto rows = std::to_array<ObjectKindRow>({
    {.kind = kinds::player,
     .name = "player",
     .sheet = "_chr1",
     .frameSize = small,
     .sequences = laidOut<SheetKind::yorbel>,
     .characterType = characters::sheep,
     .list = inPool<&Pool::player>,
     .shape = walksAtPlayerSpeed},
    {.kind = kinds::player_punch,
     .name = "player",
     .sheet = "_chr3",
     .frameSize = small,
     .sequences = laidOut<SheetKind::yorbel_punch>,
     .characterType = characters::sheep,
     .list = inPool<&Pool::player>,
     .layer = &Layers::raised,
     .shape = isFrameBased},
    {.kind = kinds::mole_punch,
     .name = "mole_mp",
     .sheet = "_chr3",
     .frameSize = small,
     .sequences = laidOut<SheetKind::mole_punch>,
     .characterType = characters::mole,
     .layer = &Layers::walls,
     .shape = isFrameBased,
     .isTappable = always},
    {.kind = kinds::fullwolf,
     .name = "player",
     .sheet = "_wlf1",
     .frameSize = large,
     .sequences = laidOut<SheetKind::wolf3d>,
     .characterType = characters::wolf,
     .list = inPool<&Pool::player>,
     .drawDrop = [](Vec2 /*frameSize*/, Vec2 displaySize) { return -(displaySize.y - tileBaseSize) / 2; },
     .shape = walksAtPlayerSpeed},
    {.kind = kinds::sheep,
     .name = "sheep",
     .sheet = "_chr1",
     .frameSize = small,
     .sequences = laidOut<SheetKind::yorbel>,
     .characterType = characters::sheep,
     .list = inPool<lists::sheep>,
     .setOnSheet = [](int set,
                      Random& random) { return set == sheep_set::random ? random.upTo(setsOnSheepSheet) : set; },
     .drawDrop = [](Vec2 frameSize, Vec2 displaySize) { return -growth(frameSize, displaySize) + 1; },
     .shape = shapeSheep,
     .isTappable = [](const ModeTuning& tuning) { return tuning.tapsSheep; }},
    {.kind = kinds::kdrYket,
     .name = "kdr",
     .sheet = "_kdr1",
     .frameSize = large,
     .sequences = laidOut<SheetKind::kadrip>,
     .list = amongMonkeys,
     .setOnSheet = [](int set, Random& /*random*/) { return pairsOfMonkey * set; },
     .drawDrop = [](Vec2 /*frameSize*/, Vec2 /*displaySize*/) { return -largeLift; }},
    {.kind = kinds::kdrGuest,
     .name = "kdr",
     .sheet = "_kdr1",
     .frameSize = large,
     .sequences = laidOut<SheetKind::kadrip>,
     .list = amongMonkeys,
     .setOnSheet = [](int set, Random& random) { return pairsOfMonkey * (set - 1) + random.upTo(guestPairs); },
     .drawDrop = [](Vec2 /*frameSize*/, Vec2 /*displaySize*/) { return -largeLift; },
     .shape = looksOn},
    {.kind = kinds::wlf,
     .name = "wlf",
     .sheet = "_enm1",
     .frameSize = large,
     .sequences = laidOut<SheetKind::wolf>,
     .characterType = characters::wolf,
     .list = inPool<lists::wolf>,
     .drawDrop = [](Vec2 frameSize, Vec2 displaySize) { return -growth(frameSize, displaySize) - largeLift; },
     .shape = keepsPattern,
     .isTappable = [](const ModeTuning& tuning) { return tuning.tapsWolves; }},
    {.kind = kinds::bunnyrider,
     .name = "bunnyrider",
     .sheet = "_chradd1",
     .frameSize = {42, 84},
     .sequences = laidOut<SheetKind::addon_s2h>,
     .characterType = characters::bunnyrider,
     .drawDrop = [](Vec2 frameSize, Vec2 displaySize) { return -growth(frameSize, displaySize); },
     .shape = keepsPattern},
    {.kind = kinds::rocketpack,
     .name = "rocketpack",
     .sheet = "_chradd2",
     .frameSize = {84, 42},
     .sequences = laidOut<SheetKind::addon_s2w>,
     .characterType = characters::rocketpack,
     .drawDrop = [](Vec2 frameSize, Vec2 displaySize) { return -growth(frameSize, displaySize) - rocketLift; },
     .shape = keepsPattern},
    {.kind = kinds::cloud,
     .name = "cloud",
     .sheet = "_eff1",
     .frameSize = {126, 84},
     .sequences = laidOut<SheetKind::gadget>,
     .list = inPool<&Pool::fgfx>,
     .layer = &Layers::propMarkers,
     .setOnSheet = [](int set, Random& /*random*/) { return framesBeforeClouds + set; },
     .drawDrop = [](Vec2 /*frameSize*/, Vec2 /*displaySize*/) { return 0.0; }},
    {.kind = kinds::gadget,
     .name = "gadget",
     .sheet = "_acd_pp1",
     .frameSize = small,
     .sequences = laidOut<SheetKind::gadget>,
     .isTappable = always},
    {.kind = kinds::hostile,
     .name = "intruder",
     .sheet = "_enm2",
     .frameSize = small,
     .sequences = intruder,
     .characterType = characters::intruder,
     .list = inPool<&Pool::hostile>,
     .shape = shapeIntruder},
    {.kind = kinds::summon,
     .name = "intruder",
     .sheet = "_enm2",
     .frameSize = small,
     .sequences = intruder,
     .characterType = characters::intruder,
     .shape = shapeIntruder},
    {.kind = kinds::custom, .name = "custom", .sheet = "_chradd1", .frameSize = large},
});

// A kind entered twice stops the build here rather than leaving it open which row counts.
static_assert(namesEachKindOnce(rows));

// The set is a template argument so that each instance is a plain function of play and cell, as a
// tag needs.
template <int set>
void spawnSheep(Play& play, Cell cell) {
    genMapObject(play, kinds::sheep, cell, {.set = set});
}

// The wolf's tag overrides the row's list, which would put it with the player; here it joins the
// loose wolves. A bomb placed by a map has the smallest reach, one cell.
constexpr auto mapTags = std::to_array<SpawnTag>({
    {"wolf",
     [](Play& play, Cell cell) { genMapObject(play, kinds::fullwolf, cell, {.list = inPool<lists::wolf>(play)}); }},
    {"sheep", spawnSheep<sheep_set::white>},
    {"bomb", [](Play& play, Cell cell) { genSheep(play, cell, {.set = sheep_set::bomb}, BombSize::bombS); }},
    {"sheepyellow", spawnSheep<sheep_set::yellow>},
    {"sheepbrown", spawnSheep<sheep_set::brown>},
});

} // namespace

// The span views a constant array that lasts as long as the program, so callers may keep it.
std::span<const ObjectKindRow> sheepObjectKinds() {
    return rows;
}

std::span<const SpawnTag> sheepSpawnTags() {
    return mapTags;
}

Handle<Actor> genSheep(Play& play, Cell cell, const ObjectSpec& spec, std::optional<BombSize> bomb) {
    auto sheep = genMapObject(play, kinds::sheep, cell, spec);
    // Tests the set that was asked for, not the one drawn for a random sheep. A bombM gives a
    // reach of 2 both ways; without a size the reach stays as genMapObject left it.
    if (bomb && spec.set == sheep_set::bomb)
        sheep->p.epldrng = Cell{1, 1} * static_cast<int>(*bomb);
    return sheep;
}

} // namespace qdl
