#include "rabbit/rabbit_objects.hpp"

#include "gameplay/play.hpp"
#include "rabbit/rabbit_sheets.hpp"

namespace qdl::rabbit {
namespace {

using enum ObjectKind;
using Type = CharacterType;

constexpr Vec2 cellSize{tileBaseSize, tileBaseSize};
constexpr Millis starTurnTime = 750ms; ///< A star's four frames.
constexpr Millis summonStepTime = 300ms;
/// Intruders are drawn in greys and tinted, which keeps only the red of each colour.
constexpr Color intruderTint{1, 0, 0};

template <SheetKind layout>
std::vector<Sequence> laidOut(int set, const ObjectSpec& spec, const SequenceNames& /*names*/,
                              const ModeTuning& /*tuning*/) {
    return genSpriteSet(layout, set, {.subSet = spec.subSet});
}

std::vector<Sequence> turningStar(int set, const ObjectSpec& /*spec*/, const SequenceNames& /*names*/,
                                  const ModeTuning& /*tuning*/) {
    return genSpriteSet(SheetKind::item_star, set, {.animSpeed = starTurnTime});
}

template <Actors Pool::*list>
Actors* inPool(Play& play) {
    return &(play.pool.*list);
}

/// Frames as wide as a cell, whatever size they are drawn at, stand on its centre.
double centred(Vec2 /*frameSize*/, Vec2 /*displaySize*/) {
    return 0;
}

void walksAtPlayerSpeed(Play& play, Actor& rabbit, int /*set*/, const ObjectSpec& /*spec*/) {
    rabbit.p.mvspd = play.tuning.TabSpeedPlayer;
}

/// A facing that the map sets on the intruder's cell wins over a random one.
std::optional<Direction> facingOnMap(const Play& play, Cell cell) {
    const int steering = play.layers.checkpoints;
    for (const std::string_view key : {"dlfFacing", "cmdmv"}) {
        if (const auto facing = parseDirection(play.tileEngine.property(cell, steering, key).value_or("")))
            return facing;
    }
    return std::nullopt;
}

void comesIn(Play& play, Actor& intruder, Millis stepTime) {
    intruder.p.dirFacing = play.random.pick(tabFacing);
    intruder.p.mvspd = stepTime;
    intruder.fill = intruderTint;
}

/// Its kind's step time for its sub-level is the mode's to give, from the level's table of kinds.
void intrudes(Play& play, Actor& intruder, int /*set*/, const ObjectSpec& /*spec*/) {
    comesIn(play, intruder, summonStepTime);
    if (const auto facing = facingOnMap(play, intruder.cell()))
        intruder.p.dirFacing = facing;
}

void isSummoned(Play& play, Actor& intruder, int /*set*/, const ObjectSpec& /*spec*/) {
    comesIn(play, intruder, summonStepTime);
}

void turns(Play& /*play*/, Actor& star, int /*set*/, const ObjectSpec& /*spec*/) {
    star.play();
}

constexpr auto rows = std::to_array<ObjectKindRow>({
    {.kind = player,
     .name = "player",
     .sheet = "_Tbak_chr1",
     .frameSize = cellSize,
     .sequences = laidOut<SheetKind::tilvane>,
     .characterType = Type::tilvane,
     .list = inPool<&Pool::player>,
     .drawDrop = centred,
     .shape = walksAtPlayerSpeed},
    {.kind = hostile,
     .name = "intruder",
     .sheet = intruderSheet,
     .frameSize = cellSize,
     .sequences = laidOut<SheetKind::hostileS>,
     .characterType = Type::intruder,
     .list = inPool<&Pool::hostile>,
     .drawDrop = centred,
     .shape = intrudes},
    {.kind = summon,
     .name = "intruder",
     .sheet = intruderSheet,
     .frameSize = cellSize,
     .sequences = laidOut<SheetKind::hostileS>,
     .characterType = Type::intruder,
     .list = inPool<&Pool::hostile>,
     .setOnSheet = [](int set, Random& random) { return set == 0 ? random.upTo(intruderKinds) : set; },
     .drawDrop = centred,
     .shape = isSummoned},
    {.kind = item_star,
     .name = "item_star",
     .sheet = starSheet,
     .frameSize = cellSize,
     .sequences = turningStar,
     .characterType = Type::item_star,
     .list = inPool<&Pool::stars>,
     .drawDrop = centred,
     .shape = turns},
    {.kind = custom, .name = "custom", .sheet = starSheet, .frameSize = cellSize, .drawDrop = centred},
});

} // namespace

std::span<const ObjectKindRow> rabbitObjectKinds() {
    return rows;
}

} // namespace qdl::rabbit
