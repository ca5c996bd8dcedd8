#include "gameplay/actors/factory.hpp"

#include "gameplay/actors/sprite_set.hpp"
#include "gameplay/play.hpp"

namespace qdl {
namespace {

constexpr Vec2 small{tileBaseSize, tileBaseSize};
constexpr Vec2 large{64, 64};

constexpr int setsOnSheepSheet = 4;
constexpr std::string_view editionSheepSheet = "_chr2"; ///< Its patterns follow on from those of "_chr1".
constexpr int sheepHitPoints = 5;
constexpr int pairsOfMonkey = 8; ///< Each monkey has this many pairs of frames, the last for its job.
constexpr int guestPairs = 3;    ///< The first ones are for looking on.
constexpr int framesBeforeClouds = 20;

struct KindRow {
    std::string_view name;
    std::string_view sheet;
    Vec2 frameSize;
    SheetKind sheetKind;
    CharacterType characterType = CharacterType::none;
    Actors Pool::*list = nullptr;
    int Layers::*layer = &Layers::sprites;
};

KindRow rowOf(ObjectKind kind) {
    using enum ObjectKind;
    using Layout = SheetKind;
    using Type = CharacterType;
    switch (kind) {
    case player: return {"player", "_chr1", small, Layout::yorbel, Type::sheep, &Pool::player};
    case player_punch:
        return {"player", "_chr3", small, Layout::yorbel_punch, Type::sheep, &Pool::player, &Layers::raised};
    case mole_punch: return {"mole_mp", "_chr3", small, Layout::mole_punch, Type::mole, &Pool::rest, &Layers::walls};
    case fullwolf: return {"player", "_wlf1", large, Layout::wolf3d, Type::wolf, &Pool::player};
    case sheep: return {"sheep", "_chr1", small, Layout::yorbel, Type::sheep, &Pool::sheep};
    case kdrYket:
    case kdrGuest: return {"kdr", "_kdr1", large, Layout::kadrip};
    case wlf: return {"wlf", "_enm1", large, Layout::wolf, Type::wolf, &Pool::wolf};
    case bunnyrider: return {"bunnyrider", "_chradd1", {42, 84}, Layout::addon_s2h, Type::bunnyrider, &Pool::addon};
    case rocketpack: return {"rocketpack", "_chradd2", {84, 42}, Layout::addon_s2w, Type::rocketpack, &Pool::addon};
    case cloud: return {"cloud", "_eff1", {126, 84}, Layout::gadget, Type::none, &Pool::fgfx, &Layers::propMarkers};
    case gadget: return {"gadget", "_acd_pp1", small, Layout::gadget};
    case custom: break;
    }
    return {"custom", "_chradd1", large, Layout::gadget};
}

/// The set that `genSpriteSet` needs for the set that the caller gave.
int setOnSheet(ObjectKind kind, int set, Random& random) {
    switch (kind) {
    case ObjectKind::sheep: return set == sheep_set::random ? random.upTo(setsOnSheepSheet) : set;
    case ObjectKind::kdrYket: return pairsOfMonkey * set;
    case ObjectKind::kdrGuest: return pairsOfMonkey * (set - 1) + random.upTo(guestPairs);
    case ObjectKind::cloud: return framesBeforeClouds + set;
    default: return set;
    }
}

/// How far down from its position a picture is drawn, so that its feet stand in its cell.
double verticalOffset(ObjectKind kind, Vec2 frameSize, Vec2 displaySize) {
    constexpr double largeLift = (large.y - tileBaseSize) / 2;
    constexpr double rocketLift = 31;
    const double growth = (displaySize.y - frameSize.x) / 2; // By the width, so that a tall frame counts as grown.
    switch (kind) {
    case ObjectKind::fullwolf: return -(displaySize.y - tileBaseSize) / 2;
    case ObjectKind::sheep: return -growth + 1;
    case ObjectKind::kdrYket:
    case ObjectKind::kdrGuest: return -largeLift;
    case ObjectKind::wlf: return -growth - largeLift;
    case ObjectKind::bunnyrider: return -growth;
    case ObjectKind::rocketpack: return -growth - rocketLift;
    case ObjectKind::cloud: return 0;
    default: return (frameSize.x - tileBaseSize) / 2;
    }
}

void shapeSheep(Play& play, Actor& sheep, int set, const ObjectSpec& spec) {
    sheep.p.pattern = spec.sheet == editionSheepSheet ? set + setsOnSheepSheet : set;
    sheep.p.hp = sheepHitPoints;
    sheep.p.mvspd = play.tuning.TabSpeedPlayer;
    sheep.p.dirFacing = play.random.pick(tabFacing);
    if (spec.bomb && set == sheep_set::bomb)
        sheep.p.epldrng = Cell{1, 1} * static_cast<int>(*spec.bomb);
    sheep.layer = play.tuning.TabSheepLayer.value_or(sheep.layer);
    sheep.setSequence(play.sequences.sleep(*sheep.p.dirFacing));
    sheep.play();
}

void shapeByKind(Play& play, Actor& actor, ObjectKind kind, int set, const ObjectSpec& spec) {
    switch (kind) {
    case ObjectKind::player:
    case ObjectKind::fullwolf: actor.p.mvspd = play.tuning.TabSpeedPlayer; break;
    case ObjectKind::player_punch:
    case ObjectKind::mole_punch: actor.p.frmbased = true; break;
    case ObjectKind::sheep: shapeSheep(play, actor, set, spec); break;
    case ObjectKind::kdrGuest:
        actor.play();
        actor.mirror(play.random.chance(0.5));
        break;
    case ObjectKind::wlf:
    case ObjectKind::bunnyrider:
    case ObjectKind::rocketpack: actor.p.pattern = set; break;
    default: break;
    }
}

bool isTappable(ObjectKind kind, const ModeTuning& tuning) {
    return kind == ObjectKind::gadget || kind == ObjectKind::mole_punch ||
           (kind == ObjectKind::sheep && tuning.tapsSheep) || (kind == ObjectKind::wlf && tuning.tapsWolves);
}

Actors* usualList(Play& play, ObjectKind kind) {
    if (kind == ObjectKind::kdrYket || kind == ObjectKind::kdrGuest)
        return &play.npcs;
    const auto list = rowOf(kind).list;
    return list ? &(play.pool.*list) : nullptr;
}

Handle<Actor> makeSprite(Play& play, ObjectKind kind, Cell cell, int set, const ObjectSpec& spec) {
    const KindRow row = rowOf(kind);
    const Vec2 frameSize = spec.frameSize.value_or(row.frameSize);
    const Vec2 displaySize = spec.displaySize.value_or(frameSize);
    const Sheet sheet = play.sheet(spec.sheet.value_or(std::string(row.sheet)), frameSize);
    auto sequences = kind == ObjectKind::custom ? std::vector{spec.sequence}
                                                : genSpriteSet(row.sheetKind, set, play.sequences, play.tuning);
    auto actor = play.tileEngine.addSprite<Actor>(cell, play.layers.*row.layer, sheet, std::move(sequences));
    actor->name = spec.name.value_or(std::string(row.name));
    actor->setDisplaySize(displaySize);
    actor->drawOffset.y = verticalOffset(kind, frameSize, displaySize);
    actor->p.characterType = row.characterType;
    actor->p.scaleOX = actor->xScale;
    actor->p.scaleOY = actor->yScale;
    return actor;
}

} // namespace

Handle<Actor> genMapObject(Play& play, ObjectKind kind, Cell cell, const ObjectSpec& spec) {
    const int set = setOnSheet(kind, spec.set, play.random);
    auto actor = makeSprite(play, kind, cell, set, spec);
    shapeByKind(play, *actor, kind, set, spec);
    if (Actors* list = spec.list ? spec.list : usualList(play, kind))
        list->push_back(actor);
    if (isTappable(kind, play.tuning))
        actor->onTouch([&play, &target = *actor](const Touch& touch) { return play.mode().tap(target, touch); });
    play.mode().onActorMade(*actor, kind);
    return actor;
}

ObjectSpec mainCharacter(const Play& play, std::optional<Vec2> displaySize) {
    const GpState& state = play.gpState;
    return {.sheet = "_chr" + std::to_string(state.chr_isht), .set = state.chr_main, .displaySize = displaySize};
}

void spawnByTag(Play& play, std::string_view tag, Cell cell) {
    if (tag == "wolf")
        play.mode().spawnWolf(cell);
    else if (tag == "sheep")
        genMapObject(play, ObjectKind::sheep, cell, {.set = sheep_set::white});
    else if (tag == "bomb")
        genMapObject(play, ObjectKind::sheep, cell, {.set = sheep_set::bomb, .bomb = BombSize::bombS});
    else if (tag == "sheepyellow")
        genMapObject(play, ObjectKind::sheep, cell, {.set = sheep_set::yellow});
    else if (tag == "sheepbrown")
        genMapObject(play, ObjectKind::sheep, cell, {.set = sheep_set::brown});
    else if (tag == "mole_punch" && !play.pool.rest.empty())
        play.pool.rest.front()->moveTo(cell, {});
}

} // namespace qdl
