#pragma once

#include "rules/harvest/harvest_record.hpp"

#include <functional>
#include <optional>
#include <string_view>

namespace qdl {

class Actor;
class Play;
struct HarvestLayers;

/// Whom an intruder is after, and how, for one call of its behaviour.
struct Target {
    Actor* tgt = nullptr;
    Cell cell;
};

/// What the behaviours need to know of the game that they run in.
struct IntruderWorld {
    Play& play;
    const HarvestLayers& layers;
    std::function<HarvestRecord&(Actor&)> recordOf;
};

/// Runs the behaviour that `intruder` is named for, between its moves. A name without one leaves it standing.
void objMvmControl(const IntruderWorld& world, Actor& intruder, const Target& target);

/// One step in `direction`, unless a wall is there; nothing for no direction but a pause.
void AIMoveV2(const IntruderWorld& world, Actor& intruder, std::optional<Direction> direction);

/// Where a diver comes down: where it rose, on the target, ahead of it where it faces, near it, or anywhere.
enum class DiveType { normal, diveAim, diveFront, diveApproach, diveRandom };

/// Rises out of sight and, when its action timer is due, drops where `type` says; out of reach all the while.
void AIDive(const IntruderWorld& world, Actor& intruder, const Target& target, DiveType type);

/// Reverses a stopped intruder; with a rest, only once its move timer is due.
void AIBounce(const IntruderWorld& world, Actor& intruder, bool rests);

/// Whether the target lies within the intruder's sight that way, across the map's edges too.
bool AISpotCheck(const IntruderWorld& world, Actor& intruder, Direction direction, Cell target);

/// Whether an intruder's cell is a wall for it: a `solid` other than "hostile" on any of `layers`.
bool AICheckProp(const Play& play, Cell cell, std::initializer_list<int> layers);

} // namespace qdl
