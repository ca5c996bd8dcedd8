#include "modes/punching/moles.hpp"

#include "gameplay/actors/actions.hpp"
#include "gameplay/actors/factory.hpp"
#include "gameplay/effects/particles.hpp"
#include "gameplay/play.hpp"
#include "modes/punching/looks.hpp"
#include "modes/sheep_objects.hpp"
#include "rules/fails.hpp"

#include <algorithm>

// A move that ends in the very frame of a punch reports its end after the punch, so each completion below first
// checks that the target is still in the phase that the move belongs to.

namespace qdl::punch {
namespace {

constexpr int actorCount = 20;
constexpr Cell restingPlace{1, 1}; ///< Above what the camera shows.
constexpr Cell underground{0, 1};  ///< From a hole. The maps cover this cell on the layer above the holes.
constexpr Millis shiftTime = 45ms;
// A target's own times are the pace's and a random 1 to these.
constexpr int MoleSpeedRange = 30; ///< Milliseconds.
constexpr int MoleStayRange = 60;  ///< Frames.

const KindTraits& traitsOf(const Actor& target) {
    return traitsOf(static_cast<Kind>(target.p.pattern));
}

/// In the later tiers a target shows itself later in its rise.
Easing riseEasing(int tier) {
    constexpr int firstSlowStart = 4;
    constexpr int firstSteady = 8;
    if (tier >= firstSteady)
        return Easing::linear;
    return tier >= firstSlowStart ? Easing::inQuad : Easing::outQuad;
}

} // namespace

void Moles::setUp() {
    for (int count = 0; count < actorCount; ++count)
        genMapObject(play_, kinds::mole_punch, restingPlace, {.list = &rest_})->setSequence("mole");
}

void Moles::update() {
    for (const auto& target : Actors(mole_)) {
        Record& record = records_[*target];
        if (target->p.ko || record.stayground == Phase::sunk)
            moleRetire(target);
        else if (record.stayground == Phase::standing && ++record.cntStay > record.cdStay)
            sink(*target);
    }
}

void Moles::moleSpawn(const Spawn& spawn, const Pace& pace, int tier) {
    Actor& target = *mole_.emplace_back(rest_.back());
    rest_.pop_back();
    Random& random = play_.random;
    const KindTraits& traits = traitsOf(spawn.pattern);
    dress(target, spawn.pattern, random);
    target.p.hp = traits.HPBase + random.upTo(traits.HPRange);
    target.p.mvspd =
        std::max(pace.MoleSpeed + Millis(random.upTo(MoleSpeedRange)) + traits.SpeedMod, TimeCap.MoleSpeed);
    records_[target] = {
        .stayground = Phase::rising,
        .appearance = ++appearances_,
        .room = spawn.room,
        .cdStay = std::max(pace.MoleStay + random.upTo(MoleStayRange) + traits.StayMod, TimeCap.MoleStay),
    };
    rise(target, riseEasing(tier));
}

void Moles::moleHit(Actor& target, Direction side) {
    Record& record = records_[target];
    wince(target, play_.random);
    record.cntStay += traitsOf(target).HitStayMod;
    if (!record.isShifting)
        --target.p.hp;
    if (target.p.hp <= 0)
        knockOut(target, side);
    else if (record.stayground == Phase::rising || record.stayground == Phase::standing)
        stagger(target, side);
}

void Moles::rise(Actor& target, Easing easing) {
    const Cell hole = records_[target].room.cell;
    const auto arrive = [this, &target] {
        if (phaseOf(target) == Phase::rising)
            stand(target);
    };
    target.placeOn(hole + underground);
    target.moveTo(hole, {.time = target.p.mvspd, .easing = easing, .onComplete = arrive});
}

/// Puts it squarely on its hole, whatever move it was making.
void Moles::stand(Actor& target) {
    Record& record = records_[target];
    record.stayground = Phase::standing;
    record.isShifting = false;
    target.placeOn(record.room.cell);
    target.layer = play_.layers.raised;
}

void Moles::sink(Actor& target) {
    Record& record = records_[target];
    const auto arrive = [&record] {
        if (record.stayground == Phase::sinking)
            record.stayground = Phase::sunk;
    };
    stand(target);
    record.stayground = Phase::sinking;
    target.layer = play_.layers.walls;
    target.moveTo(record.room.cell + underground, {.time = target.p.mvspd, .onComplete = arrive});
}

void Moles::knockOut(Actor& target, Direction side) {
    records_[target].stayground = Phase::knockedOut;
    target.layer = play_.layers.raised;
    objPunch(play_, target, side);
}

/// A survivor earns the longer stay of a punch a second time.
void Moles::stagger(Actor& target, Direction side) {
    const auto recover = [this, &target] {
        if (traitsOf(target).shifts && phaseOf(target) == Phase::standing)
            moleShift(target);
    };
    stand(target);
    records_[target].cntStay += traitsOf(target).HitStayMod;
    objPunch(play_, target, side, recover);
}

void Moles::moleShift(Actor& target) {
    const auto room = spawner_.hadRoomToSpare() ? spawner_.getFreeRooms() : std::nullopt;
    if (!room)
        return;
    Record& record = records_[target];
    const auto arrive = [this, &target, &record] {
        record.isShifting = false;
        particleStart(play_, "E21", "wool1", {.at = play_.onScreen(target), .rate = 12});
    };
    spawner_.vacate(std::exchange(record.room, *room));
    record.isShifting = true;
    target.cancelMove();
    target.moveTo(room->cell, {.time = shiftTime, .onComplete = arrive});
}

void Moles::callToCell(Cell cell) {
    if (!rest_.empty())
        rest_.front()->moveTo(cell, {});
}

void Moles::moleRetire(const Handle<Actor>& target) {
    if (target->p.characterType == characters::mole && !target->p.ko)
        countFail(play_, "E11", play_.inCameraLayer(*target) - Vec2{0, tileBaseSize});
    spawner_.vacate(std::exchange(records_[*target], {}).room);
    target->p.ko = false;
    target->p.isHitten = false;
    target->placeOn(restingPlace);
    target->layer = play_.layers.walls;
    std::erase(mole_, target);
    rest_.push_back(target);
}

} // namespace qdl::punch
