#include "gameplay/actors/actor.hpp"

#include "platform/base/random.hpp"

namespace qdl {
namespace {

/// Once its `cdHit` is over, a hit actor recovers in one frame out of this many.
constexpr int recoveryOdds = 30;

void knockOut(ActorRecord& record) {
    if (record.ko)
        return;
    record.ko = true;
    record.isRemoving = true;
}

void recover(ActorRecord& record, Random& random) {
    if (++record.cntHit >= record.cdHit && random.oneIn(recoveryOdds)) {
        record.cntHit = 0;
        record.isHitten = false;
    }
}

} // namespace

Direction Actor::shownFacing() const {
    return p.dirFacing.value_or(p.characterType.unsetFacing);
}

void objUpdate(ActorRecord& record, Random& random) {
    if (record.hp <= 0)
        knockOut(record);
    else if (record.isHitten)
        recover(record, random);
    else if (record.cntEating > 0)
        --record.cntEating;
}

} // namespace qdl
