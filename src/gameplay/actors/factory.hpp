#pragma once

#include "gameplay/actors/actor.hpp"
#include "gameplay/actors/object_kind.hpp"
#include "gameplay/profile.hpp"
#include "gameplay/state.hpp"
#include "platform/base/random.hpp"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qdl {

class Play;
struct ModeTuning;

/// What is not given is as usual for the kind.
struct ObjectSpec {
    std::optional<std::string> sheet; ///< The suffix of its file.
    int set = 1;                      ///< Which character of the sheet.
    std::optional<Vec2> frameSize;
    std::optional<Vec2> displaySize; ///< Level points; by default the frame size.
    Actors* list = nullptr;          ///< The list that it joins.
    std::optional<std::string> name;
    Sequence sequence; ///< Played by a kind whose row has no sequences of its own, such as the one-off `custom`.
    int subSet = 1;    ///< Which of the groups of frames in the set, on sheets that hold several.
};

/// What the factory makes of one kind of object. A family's profile holds a row for each of its kinds.
struct ObjectKindRow {
    ObjectKind kind;
    std::string_view name;  ///< On the map.
    std::string_view sheet; ///< The suffix of its usual sheet's file.
    Vec2 frameSize;
    /// Its sequences for one set of the sheet. Absent: the one of its spec.
    std::vector<Sequence> (*sequences)(int set, const ObjectSpec& spec, const SequenceNames& names,
                                       const ModeTuning& tuning) = nullptr;
    CharacterType characterType = characters::none;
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

/// Whether a table names each kind once. Each family's table is checked with it at compile time.
constexpr bool namesEachKindOnce(std::span<const ObjectKindRow> rows) {
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        if (std::ranges::find(std::next(row), rows.end(), row->kind, &ObjectKindRow::kind) != rows.end())
            return false;
    }
    return true;
}

/// The pool of the game that `play` plays.
Pool& poolOf(Play& play);

/// For a row's `list`: the pool's `list`.
template <Actors Pool::*list>
Actors* inPool(Play& play) {
    return &(poolOf(play).*list);
}

/// For a row's `list`: the family's list `list`.
template <const ActorList& list>
Actors* inPool(Play& play) {
    return &poolOf(play)[list];
}

/// Makes an actor on `cell`, puts it in its list and tells the mode.
Handle<Actor> genMapObject(Play& play, ObjectKind kind, Cell cell, const ObjectSpec& spec = {});

/// The sheet and set of the player's character, which differ between editions: the profile's main sheet, numbered.
ObjectSpec mainCharacter(const Play& play, std::optional<Vec2> displaySize = {});

/// Makes what a map's `respawn` tag names: the mode's own, if it has one, else that of the family's table. A tag
/// that neither knows makes nothing.
void spawnByTag(Play& play, std::string_view tag, Cell cell);

} // namespace qdl
