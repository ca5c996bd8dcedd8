/*
 * Builds actors from the rows of the family's profile. genMapObject finds the kind's row, settles
 * the set and has makeSprite build the sprite, then shapes it, lists it, wires its touch and tells
 * the mode last, when the actor is complete. What a spec gives goes before what the row says.
 * spawnByTag is the way in for map tags.
 */
#include "gameplay/actors/factory.hpp"

#include "gameplay/play.hpp"
#include "platform/base/error.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace qdl {
namespace {

const ObjectKindRow& rowOf(const Play& play, ObjectKind kind) {
    const auto& kinds = play.profile.objectKinds;
    const auto row = std::ranges::find(kinds, kind, &ObjectKindRow::kind);
    if (row == kinds.end())
        throw Error(fmt::format("the family makes no object of the kind \"{}\"", kind.name));
    return *row;
}

// Here `set` is the one already settled by the row's setOnSheet, while spec.set still holds the
// caller's number.
Handle<Actor> makeSprite(Play& play, const ObjectKindRow& row, Cell cell, int set, const ObjectSpec& spec) {
    const Vec2 frameSize = spec.frameSize.value_or(row.frameSize);
    // Falls back on the frame size just chosen, so a spec that gives only a 32 by 32 frame is also
    // shown at 32 by 32.
    const Vec2 displaySize = spec.displaySize.value_or(frameSize);
    const Sheet sheet = play.sheet(spec.sheet.value_or(std::string(row.sheet)), frameSize);
    auto sequences = row.sequences ? row.sequences(set, spec, play.sequences, play.tuning) : std::vector{spec.sequence};
    auto actor = play.tileEngine.addSprite<Actor>(cell, play.layers.*row.layer, sheet, std::move(sequences));
    actor->name = spec.name.value_or(std::string(row.name));
    actor->setDisplaySize(displaySize);
    // Without drawDrop, a frame 16 wider than tileBaseSize is drawn 8 lower, and a narrower one is
    // raised.
    actor->drawOffset.y = row.drawDrop ? row.drawDrop(frameSize, displaySize) : (frameSize.x - tileBaseSize) / 2;
    actor->p.characterType = row.characterType;
    actor->p.scaleOX = actor->xScale;
    actor->p.scaleOY = actor->yScale;
    return actor;
}

} // namespace

// Defined where Play is complete, since the header's inPool templates see only its forward
// declaration.
Pool& poolOf(Play& play) {
    return play.pool;
}

Handle<Actor> genMapObject(Play& play, ObjectKind kind, Cell cell, const ObjectSpec& spec) {
    const ObjectKindRow& row = rowOf(play, kind);
    // Settled once, as it may be drawn at random and the sequences and the shape must agree on it.
    const int set = row.setOnSheet ? row.setOnSheet(spec.set, play.random) : spec.set;
    auto actor = makeSprite(play, row, cell, set, spec);
    if (row.shape)
        row.shape(play, *actor, set, spec);
    if (Actors* list = spec.list ? spec.list : row.list ? row.list(play) : nullptr)
        list->push_back(actor);
    if (row.isTappable && row.isTappable(play.tuning))
        actor->onTouch([&play, &target = *actor](const Touch& touch) { return play.mode().tap(target, touch); });
    play.mode().onActorMade(*actor, kind);
    return actor;
}

ObjectSpec mainCharacter(const Play& play, std::optional<Vec2> displaySize) {
    const GpState& state = play.gpState;
    return {.sheet = fmt::format("{}{}", play.profile.mainCharacterSheet, state.chr_isht),
            .set = state.chr_main,
            .displaySize = displaySize};
}

void spawnByTag(Play& play, std::string_view tag, Cell cell) {
    if (play.mode().spawnOwn(tag, cell))
        return;
    const auto& tags = play.profile.spawnTags;
    if (const auto known = std::ranges::find(tags, tag, &SpawnTag::tag); known != tags.end())
        known->spawn(play, cell);
}

} // namespace qdl
