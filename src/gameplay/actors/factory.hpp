#pragma once

#include "gameplay/actors/actor.hpp"
#include "gameplay/profile.hpp"
#include "gameplay/state.hpp"
#include "platform/base/random.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace qdl {

class Play;
struct ModeTuning;

/// Each kind with its usual sheet and frame size, and the list that it joins.
enum class ObjectKind {
    player,       ///< "_chr1", 42: `pool.player`.
    player_punch, ///< "_chr3", 42: `pool.player`.
    mole_punch,   ///< "_chr3", 42: `pool.rest`. Tappable.
    fullwolf,     ///< A wolf that faces four ways. "_wlf1", 64: `pool.player`.
    sheep,        ///< "_chr1", 42: `pool.sheep`. Set 0 is a random one.
    kdrYket,      ///< A monkey with a job. "_kdr1", 64: `npcs`.
    kdrGuest,     ///< A monkey that looks on. "_kdr1", 64: `npcs`.
    wlf,          ///< A wolf from the side. "_enm1", 64: `pool.wolf`.
    bunnyrider,   ///< "_chradd1", 42 x 84: `pool.addon`.
    rocketpack,   ///< "_chradd2", 84 x 42: `pool.addon`.
    cloud,        ///< "_eff1", 126 x 84: `pool.fgfx`. Set 1 or 2.
    gadget,       ///< "_acd_pp1", 42: no list. The set is the frame shown. Tappable.
    custom,       ///< Plays `ObjectSpec::sequence`. "_chradd1", 64: no list.
    // The rabbit family's.
    hostile,   ///< An intruder of the map. "_Tbak_enmS1", 42: `pool.hostile`. The set is its kind.
    summon,    ///< An intruder that a power-up calls in. "_Tbak_enmS1", 42: `pool.hostile`. Set 0 is a random kind.
    item_star, ///< "_Tbak_itm2", 42: `pool.stars`.
};

/// The values are the reach of the explosion, in cells.
enum class BombSize { bombS = 1, bombM = 2, bombL = 3 };

/// The frame sets of the sheet "_chr1".
namespace sheep_set {
inline constexpr int random = 0;
inline constexpr int white = 1;
inline constexpr int bomb = 2;
inline constexpr int yellow = 3;
inline constexpr int brown = 4;
} // namespace sheep_set

/// What is not given is as usual for the kind.
struct ObjectSpec {
    std::optional<std::string> sheet; ///< The suffix of its file.
    int set = 1;                      ///< Which character of the sheet.
    std::optional<Vec2> frameSize;
    std::optional<Vec2> displaySize; ///< Level points; by default the frame size.
    Actors* list = nullptr;          ///< The list that it joins.
    std::optional<BombSize> bomb;    ///< Arms a sheep of the bomb set.
    std::optional<std::string> name;
    Sequence sequence; ///< Of the kind `custom`.
    int subSet = 1;    ///< Which of the groups of frames in the set, on sheets that hold several.
};

/// What the factory makes of one kind of object. A family's profile holds a row for each of its kinds.
struct ObjectKindRow {
    ObjectKind kind;
    std::string_view name;  ///< On the map.
    std::string_view sheet; ///< The suffix of its usual sheet's file.
    Vec2 frameSize;
    /// Its sequences for one set of the sheet. The kind `custom` plays that of its spec instead.
    std::vector<Sequence> (*sequences)(int set, const ObjectSpec& spec, const SequenceNames& names,
                                       const ModeTuning& tuning) = nullptr;
    CharacterType characterType = CharacterType::none;
    Actors* (*list)(Play& play) = nullptr; ///< The list that it joins, unless its spec names one.
    int Layers::*layer = &Layers::sprites;
    /// The set of the sheet for the set that the caller gave. Absent: the same.
    int (*setOnSheet)(int set, Random& random) = nullptr;
    /// How far down from its position its picture is drawn, so that its feet stand in its cell. Absent: by how much
    /// its frame is wider than a cell.
    double (*drawDrop)(Vec2 frameSize, Vec2 displaySize) = nullptr;
    /// Gives a new one what its kind has of its own. May be absent.
    void (*shape)(Play& play, Actor& actor, int set, const ObjectSpec& spec) = nullptr;
    /// Whether a touch on it goes to the mode. Absent: never.
    bool (*isTappable)(const ModeTuning& tuning) = nullptr;
};

/// Makes an actor on `cell`, puts it in its list and tells the mode.
Handle<Actor> genMapObject(Play& play, ObjectKind kind, Cell cell, const ObjectSpec& spec = {});

/// The sheet and set of the player's character, which differ between editions: the profile's main sheet, numbered.
ObjectSpec mainCharacter(const Play& play, std::optional<Vec2> displaySize = {});

/// Makes what a map's `respawn` tag names. An unknown tag makes nothing.
void spawnByTag(Play& play, std::string_view tag, Cell cell);

} // namespace qdl
