/*
 * Moves the intruders of a harvest map. objMvmControl looks up the intruder's movement name in a
 * table and runs that behaviour for one call, so whatever lasts longer is kept in its
 * HarvestRecord, as timers and flags, and in the actor's facing and `isStopped`. Walkers share one
 * cycle: AIMoveV2 steps or marks the intruder stopped at a wall, and turnAside or AIBounce then
 * chooses a new facing and clears the mark. Lunges and dives wait for a timer to arm and put it
 * back to its end once they have acted.
 */
#include "rules/harvest/intruders.hpp"

#include "gameplay/actors/animation.hpp"
#include "gameplay/effects/caster.hpp"
#include "gameplay/play.hpp"
#include "gameplay/steps/turns.hpp"
#include "rules/harvest/harvest_profile.hpp"

#include <cmath>
#include <map>
#include <string>

namespace qdl {
namespace {

constexpr int lungeReach = 3;         ///< Cells within which a chaser or a striker leaps.
constexpr double chargeSpeedUp = 0.8; ///< Of the step time.
constexpr double restingAnimation = 0.25;
constexpr int wanderOdds = 4;      ///< One step in so many takes an open side way.
constexpr int frontReach = 5;      ///< Cells ahead of the target within which a dive in front of it lands.
constexpr int approachBehind = -2; ///< Cells about the target within which a dive towards it lands.
constexpr int approachAhead = 3;

// The cell is wrapped first, so a walker at an edge sees the wall on the far side of the seam.
bool isWall(const IntruderWorld& world, Cell cell) {
    return AICheckProp(world.play, world.play.tileEngine.grid().wrapped(cell), {world.layers.walls});
}

/// The timer is due: it is drawn afresh, and the caller acts.
bool isDue(Play& play, ActionTimer& timer) {
    // Counts one up per call until `cnt` equals `cd`. With cd 5 and cnt 2, three calls count and
    // the fourth is due. The test is for equality, so a count must not start above `cd`. A range
    // of 0 is drawn as 1.
    if (timer.cnt == timer.cd) {
        timer.cnt = play.random.whole(1, std::max(timer.cntRng, 1));
        return true;
    }
    ++timer.cnt;
    return false;
}

/// A lunge waits one count before the timer's end, and then stays armed until it can act.
bool isArmed(Play& play, ActionTimer& timer) {
    // At one below the end the count stands still and every call answers true. The caller must set
    // `cnt` to `cd` when it has acted; the next call then draws the timer afresh. With cd 5 it
    // stays armed at 4.
    if (timer.cnt == timer.cd - 1)
        return true;
    isDue(play, timer);
    return false;
}

// Acts only after a wall has stopped the walker. It tries the two sides and draws between them if
// both are open. The second side is taken unseen when the first is walled, so a dead end takes two
// turns: a walker going up turns right, is stopped again, finds up walled and goes down.
void turnAside(const IntruderWorld& world, Actor& intruder) {
    if (!intruder.p.isStopped)
        return;
    intruder.p.isStopped = false;
    const Direction facing = intruder.shownFacing();
    const bool upright = mvAtlas(facing).x == 0;
    const Direction first = upright ? Direction::l : Direction::u;
    const Direction second = upright ? Direction::r : Direction::d;
    if (isWall(world, intruder.cell() + mvAtlas(first)))
        intruder.p.dirFacing = second;
    else if (isWall(world, intruder.cell() + mvAtlas(second)))
        intruder.p.dirFacing = first;
    else
        intruder.p.dirFacing = world.play.random.chance(0.5) ? first : second;
}

/// Cells from `from` to `to` along one axis, and whether the way over the seam is the shorter.
struct Span {
    int plain = 0; ///< Without wrapping, never negative.
    bool across = false;
};

Span spanOf(int from, int to, int size) {
    // On a map 20 wide, from 2 to 18 is 16 cells plainly, which is at least 10, so the way over
    // the seam is chosen. Exactly half counts as across.
    const int plain = std::abs(to - from);
    return {plain, plain >= size / 2.0};
}

/// The way towards `to` on one axis, the short way round.
std::optional<Direction> towards(int from, int to, int size, Direction less, Direction more) {
    if (from == to)
        return std::nullopt;
    const bool isLess = to < from;
    const bool across = spanOf(from, to, size).across;
    // Crossing the seam reverses the way. From 2 to 18 on 20 cells the target is greater but the
    // seam is nearer, so the answer is `less`; from 2 to 5 it is `more`.
    return isLess != across ? less : more;
}

// Floats one cell on every call without looking for walls. An empty `opt` leaves the timer alone,
// and "none" runs it without a turn when it is due.
void floatStep(const IntruderWorld& world, Actor& intruder, std::string_view opt, bool rotates, Cell target) {
    Play& play = world.play;
    HarvestRecord& record = world.recordOf(intruder);
    // Taken before the timer can turn the intruder, so the step and its animation still follow the
    // old facing and a new one counts from the next step.
    const Direction step = intruder.shownFacing();
    if (!opt.empty() && isDue(play, record.mvTimer)) {
        if (opt == "floatWander")
            intruder.p.dirFacing = play.random.pick(tabFacing);
        else if (opt == "floatApproach" || opt == "floatFlee") {
            // Holds up to two ways, one for each axis on which the target is not level, and one is
            // drawn. On the target's own cell there is none and the facing stays.
            std::vector<Direction> ways;
            const TileMap& map = play.tileEngine;
            if (const auto way = towards(intruder.locX, target.x, map.width(), Direction::l, Direction::r))
                ways.push_back(*way);
            if (const auto way = towards(intruder.locY, target.y, map.height(), Direction::u, Direction::d))
                ways.push_back(*way);
            if (!ways.empty()) {
                const Direction way = play.random.pick(ways);
                intruder.p.dirFacing = opt == "floatFlee" ? tabCounterFacing(way) : way;
            }
        }
    }
    if (rotates) // The sheet draws it facing down.
        intruder.rotation = tabFaceRotation(intruder.shownFacing()) - tabFaceRotation(Direction::d);
    objAnimate(intruder, play.sequences.walk(step));
    intruder.moveTo(intruder.cell() + mvAtlas(step), {.time = record.mvspd_mod});
}

/// Leaps straight onto the target's cell, when it is near on both axes.
void chase(const IntruderWorld& world, Actor& intruder, Cell target) {
    Play& play = world.play;
    HarvestRecord& record = world.recordOf(intruder);
    // While the target is out of reach the timer stays armed, so the leap comes on the first call
    // that finds it near.
    if (!isArmed(play, record.mvTimer))
        return;
    const TileMap& map = play.tileEngine;
    const int dx = std::abs(target.x - intruder.locX);
    const int dy = std::abs(target.y - intruder.locY);
    // The second half is nearness over the seam: on 20 cells, distances of 0 to 3 and of 17 or
    // more are near.
    const auto near = [](int distance, int size) { return distance <= lungeReach || distance >= size - lungeReach; };
    if (!near(dx, map.width()) || !near(dy, map.height()))
        return;
    record.tabStatus.Movement = MovementStatus::onChase;
    // The leap takes one step time for each cell counted along both axes: 3 across and 2 down take
    // five.
    intruder.moveTo(target, {.time = record.mvspd_mod * (dx + dy), .onComplete = [&record] {
                                 record.tabStatus.Movement = MovementStatus::none;
                                 // Ends the wait at the armed count; the next call draws a new
                                 // one.
                                 record.mvTimer.cnt = record.mvTimer.cd;
                             }});
}

// Gives a way only when the target shares the intruder's row or column and is within reach, and
// none when both are on one cell.
std::optional<Direction> strikeWay(const Play& play, const Actor& intruder, Cell target) {
    const TileMap& map = play.tileEngine;
    const Grid& grid = map.grid();
    const auto along = [](int from, int to, int size, bool wraps, Direction less,
                          Direction more) -> std::optional<Direction> {
        const int distance = std::abs(to - from);
        if (distance == 0)
            return std::nullopt;
        const bool isLess = to < from;
        if (distance <= lungeReach)
            return isLess ? less : more;
        // The seam counts only on an axis where the grid wraps. On a row of 20, from 1 to 19 is a
        // distance of 18, at least 17, so the strike goes left.
        if (wraps && distance >= size - lungeReach)
            return isLess ? more : less;
        return std::nullopt;
    };
    if (intruder.locY == target.y)
        return along(intruder.locX, target.x, map.width(), grid.wrapsX, Direction::l, Direction::r);
    if (intruder.locX == target.x)
        return along(intruder.locY, target.y, map.height(), grid.wrapsY, Direction::u, Direction::d);
    return std::nullopt;
}

// Waits for its timer as chase does, but leaps only in a straight line.
void strike(const IntruderWorld& world, Actor& intruder, Cell target) {
    Play& play = world.play;
    HarvestRecord& record = world.recordOf(intruder);
    if (!isArmed(play, record.mvTimer))
        return;
    const auto way = strikeWay(play, intruder, target);
    if (!way)
        return;
    record.tabStatus.Movement = MovementStatus::onStrike;
    objAnimate(intruder, play.sequences.walk(*way), Animate::setframe);
    intruder.mirror(*way == Direction::l); // Up and down, too, it lunges as drawn.
    intruder.setFrame(2);
    // One of the two terms is 0 here, because strikeWay has found them in one row or column; 3
    // cells take three step times.
    const int distance = std::abs(target.x - intruder.locX) + std::abs(target.y - intruder.locY);
    intruder.moveTo(target,
                    {.time = record.mvspd_mod * distance, .easing = Easing::inBack, .onComplete = [&record, &intruder] {
                         // Puts the timer back to its end, so that the next strike has to wait for
                         // a fresh count.
                         record.mvTimer.cnt = record.mvTimer.cd;
                         intruder.setFrame(1);
                         record.tabStatus.Movement = MovementStatus::none;
                     }});
}

// Has two phases, told apart by `isCharge`: it stands and looks in all four directions, and once
// it has seen the target it runs straight on, without looking again, until a wall stops it.
void chargeWait(const IntruderWorld& world, Actor& intruder, Cell target) {
    HarvestRecord& record = world.recordOf(intruder);
    if (record.traits.isCharge) {
        AIMoveV2(world, intruder, intruder.p.dirFacing);
        if (intruder.p.isStopped)
            record.traits.isCharge = false;
        return;
    }
    // The search goes on after a find, so the last direction that sees the target wins. With a
    // side sight of 1, a target one cell right and one down is seen from both directions.
    for (const Direction way : tabFacing)
        if (AISpotCheck(world, intruder, way, target)) {
            intruder.p.dirFacing = way;
            record.traits.isCharge = true;
            intruder.p.isStopped = false;
            // Taken from the base speed, not from the current step time, so repeated charges do
            // not add up: a base of 300 ms gives 240 ms each time.
            record.mvspd_mod = intruder.p.mvspd * chargeSpeedUp;
        }
}

// Steps first and looks afterwards, along the facing that turnAside may have changed. If the
// target is in sight there, the step just begun is dropped and the intruder turns back.
void flee(const IntruderWorld& world, Actor& intruder, Cell target) {
    AIMoveV2(world, intruder, intruder.p.dirFacing);
    turnAside(world, intruder);
    if (intruder.p.dirFacing && AISpotCheck(world, intruder, *intruder.p.dirFacing, target)) {
        intruder.cancelMove();
        intruder.p.dirFacing = tabCounterFacing(*intruder.p.dirFacing);
    }
}

/// Where a drop lands. Cells past an edge come back in from the other side, whether or not the map wraps.
Cell landingOf(Play& play, const Actor& intruder, const Target& target, DiveType type, double rise) {
    Grid round = play.tileEngine.grid();
    round.wrapsX = true;
    round.wrapsY = true;
    Random& random = play.random;
    switch (type) {
    // The intruder hangs `rise` above the place it left, so adding the rise finds that place
    // again.
    case DiveType::normal: return round.cellAt(intruder.position() + Vec2{0, rise});
    case DiveType::diveAim: return target.cell;
    case DiveType::diveFront: {
        // Without an actor to read a facing from, the front is taken to be below.
        const Direction facing = target.tgt ? target.tgt->shownFacing() : Direction::d;
        // Lands 1 to 5 cells ahead of the target, drawn for each drop.
        return round.wrapped(target.cell + mvAtlas(facing) * random.whole(1, frontReach));
    }
    case DiveType::diveApproach: {
        // Each axis draws its own offset from -2 to 3, and both may be 0, which is the target's
        // own cell.
        const int across = random.whole(approachBehind, approachAhead);
        const int down = random.whole(approachBehind, approachAhead);
        return round.wrapped(target.cell + Cell{across, down});
    }
    case DiveType::diveRandom: {
        const int column = random.whole(1, round.width);
        return {column, random.whole(1, round.height)};
    }
    }
    // Reached only by a type that has no case above.
    return target.cell;
}

/// Walks on, and now and then takes a side way that is open.
void wander(const IntruderWorld& world, Actor& intruder) {
    Play& play = world.play;
    // The side way is chosen before the step, so it is taken on this very call. One call in four
    // tries one side at random, and if that side is walled the walker keeps straight on.
    if (!intruder.p.isStopped && play.random.oneIn(wanderOdds)) {
        const Direction facing = intruder.shownFacing();
        const bool upright = mvAtlas(facing).x == 0;
        const Direction side =
            play.random.chance(0.5) ? (upright ? Direction::l : Direction::u) : (upright ? Direction::r : Direction::d);
        if (!isWall(world, intruder.cell() + mvAtlas(side)))
            intruder.p.dirFacing = side;
    }
    AIMoveV2(world, intruder, intruder.p.dirFacing);
    turnAside(world, intruder);
}

/// Walks towards the target along the axis on which it is farther, where the way is open; else as a walker does.
void track(const IntruderWorld& world, Actor& intruder, Cell target) {
    // These distances only rank the axes and are not measured over the seam; the ways below do
    // take the short way round.
    const TileMap& map = world.play.tileEngine;
    const int dx = std::abs(target.x - intruder.locX);
    const int dy = std::abs(target.y - intruder.locY);
    const auto across = towards(intruder.locX, target.x, map.width(), Direction::l, Direction::r);
    const auto down = towards(intruder.locY, target.y, map.height(), Direction::u, Direction::d);
    // The farther axis is tried first, and a tie goes to across. With dx 4 and dy 2 the intruder
    // tries sideways, then up or down. An axis on which it is already level gives no way and is
    // skipped.
    for (const auto way : dx >= dy ? std::array{across, down} : std::array{down, across})
        if (way && !isWall(world, intruder.cell() + mvAtlas(*way))) {
            AIMoveV2(world, intruder, way);
            return;
        }
    AIMoveV2(world, intruder, intruder.p.dirFacing);
    turnAside(world, intruder);
}

using Behaviour = void (*)(const IntruderWorld&, Actor&, const Target&);

const std::map<std::string, Behaviour, std::less<>>& behaviours() {
    // Built once, on the first call. The keys must match the trait's text exactly as spelled here.
    // The lambdas capture nothing, which lets them turn into plain function pointers.
    static const std::map<std::string, Behaviour, std::less<>> table{
        {"Normal",
         [](const IntruderWorld& world, Actor& intruder, const Target& /*target*/) {
             AIMoveV2(world, intruder, intruder.p.dirFacing);
             turnAside(world, intruder);
         }},
        {"Approch", [](const IntruderWorld& /*world*/, Actor& /*intruder*/, const Target& /*target*/) {}},
        {"Bounce",
         [](const IntruderWorld& world, Actor& intruder, const Target& /*target*/) {
             AIMoveV2(world, intruder, intruder.p.dirFacing);
             // Follows the move, because it looks at the stopped mark that the move may just have
             // set.
             AIBounce(world, intruder, false);
         }},
        {"BounceRest",
         [](const IntruderWorld& world, Actor& intruder, const Target& /*target*/) {
             AIMoveV2(world, intruder, intruder.p.dirFacing);
             AIBounce(world, intruder, true);
         }},
        {"ChargeWait", [](const IntruderWorld& world, Actor& intruder,
                          const Target& target) { chargeWait(world, intruder, target.cell); }},
        {"Chase", [](const IntruderWorld& world, Actor& intruder,
                     const Target& target) { chase(world, intruder, target.cell); }},
        {"Dive", [](const IntruderWorld& world, Actor& intruder,
                    const Target& target) { AIDive(world, intruder, target, DiveType::diveAim); }},
        {"Flee",
         [](const IntruderWorld& world, Actor& intruder, const Target& target) { flee(world, intruder, target.cell); }},
        {"FloatApproach",
         [](const IntruderWorld& world, Actor& intruder, const Target& target) {
             floatStep(world, intruder, "floatApproach", false, target.cell);
         }},
        {"Float1D", [](const IntruderWorld& world, Actor& intruder,
                       const Target& target) { floatStep(world, intruder, "", false, target.cell); }},
        {"Float1D_Rot", [](const IntruderWorld& world, Actor& intruder,
                           const Target& target) { floatStep(world, intruder, "none", true, target.cell); }},
        {"FloatWander", [](const IntruderWorld& world, Actor& intruder,
                           const Target& target) { floatStep(world, intruder, "floatWander", false, target.cell); }},
        {"FloatWander_Rot", [](const IntruderWorld& world, Actor& intruder,
                               const Target& target) { floatStep(world, intruder, "floatWander", true, target.cell); }},
        {"Route",
         [](const IntruderWorld& world, Actor& intruder, const Target& /*target*/) {
             // Comes before the mark is read, so that a mark on the cell overrides the turn made
             // at a wall.
             turnAside(world, intruder);
             // A mark without a turn on it, such as a warp's number, leaves the way as it was.
             const auto facing = intruder.p.dirFacing;
             AICommandMove(world.play, intruder, 1, world.layers.pairs);
             if (!intruder.p.dirFacing)
                 intruder.p.dirFacing = facing;
             AIMoveV2(world, intruder, intruder.p.dirFacing);
         }},
        {"Wander",
         [](const IntruderWorld& world, Actor& intruder, const Target& /*target*/) { wander(world, intruder); }},
        {"Track", [](const IntruderWorld& world, Actor& intruder,
                     const Target& target) { track(world, intruder, target.cell); }},
        {"FloatFlee", [](const IntruderWorld& world, Actor& intruder,
                         const Target& target) { floatStep(world, intruder, "floatFlee", false, target.cell); }},
        {"OneWay", [](const IntruderWorld& world, Actor& intruder,
                      const Target& target) { floatStep(world, intruder, "", true, target.cell); }},
        {"Strike", [](const IntruderWorld& world, Actor& intruder,
                      const Target& target) { strike(world, intruder, target.cell); }},
    };
    return table;
}

} // namespace

// True as soon as one of the layers has a "solid" property other than "hostile"; that value lets
// intruders through. The cell is taken as given, so a caller near an edge wraps it first.
bool AICheckProp(const Play& play, Cell cell, std::initializer_list<int> layers) {
    for (const int layer : layers)
        if (const auto solid = play.tileEngine.property(cell, layer, "solid"); solid && *solid != "hostile")
            return true;
    return false;
}

// A name that is not in the table, the empty one included, does nothing, and the intruder stands.
void objMvmControl(const IntruderWorld& world, Actor& intruder, const Target& target) {
    const auto& table = behaviours();
    if (const auto found = table.find(world.recordOf(intruder).traits.moveTrait); found != table.end())
        found->second(world, intruder, target);
}

// Sets `isStopped` at a wall but does not clear it on an open way; that is left to the caller. The
// facing is stored even when the step is blocked, since turnAside works out the sides from it.
void AIMoveV2(const IntruderWorld& world, Actor& intruder, std::optional<Direction> direction) {
    if (!direction) {
        intruder.pause();
        return;
    }
    intruder.p.dirFacing = direction;
    const Cell next = intruder.cell() + mvAtlas(*direction);
    if (isWall(world, next)) {
        intruder.p.isStopped = true;
        return;
    }
    objAnimate(intruder, world.play.sequences.walk(*direction));
    intruder.moveTo(next, {.time = world.recordOf(intruder).mvspd_mod});
}

// Turns a stopped walker right round. If it rests, the stopped mark stays until the timer is due,
// so each call in between only counts and keeps the animation at a quarter of its speed.
void AIBounce(const IntruderWorld& world, Actor& intruder, bool rests) {
    if (!intruder.p.isStopped)
        return;
    HarvestRecord& record = world.recordOf(intruder);
    if (rests && !isDue(world.play, record.mvTimer)) {
        intruder.timeScale = restingAnimation;
        return;
    }
    // Undoes the slow animation of a rest; without it the intruder would walk on at that pace.
    intruder.timeScale = 1;
    intruder.p.dirFacing = tabCounterFacing(intruder.shownFacing());
    intruder.p.isStopped = false;
}

// Looks along one direction for the target, within sightF cells ahead and sightW to either side.
// Walls are not looked at, so they do not block the view.
bool AISpotCheck(const IntruderWorld& world, Actor& intruder, Direction direction, Cell target) {
    const TileMap& map = world.play.tileEngine;
    const HarvestRecord& record = world.recordOf(intruder);
    const bool upright = mvAtlas(direction).x == 0;
    const Cell step = mvAtlas(direction);
    // Positive in front, negative behind. Looking up from row 10 at row 8 gives (8 - 10) * -1 = 2.
    const int ahead = upright ? (target.y - intruder.locY) * step.y : (target.x - intruder.locX) * step.x;
    const int aside = upright ? std::abs(target.x - intruder.locX) : std::abs(target.y - intruder.locY);
    const int acrossSize = upright ? map.width() : map.height();
    const int alongSize = upright ? map.height() : map.width();
    const int sightF = record.traits.sightF;
    const int sightW = record.traits.sightW;
    const bool inWidth = aside <= sightW || aside >= acrossSize - sightW;
    // The second half sees over the seam: looking up from row 2 at row 19 on 20 rows gives -17,
    // and -17 + 20 = 3 is within a sight of 3. A target level with the intruder gives 0 and does
    // not count as ahead.
    const bool inReach = (ahead > 0 && ahead <= sightF) || ahead + alongSize <= sightF;
    return inWidth && inReach;
}

/// Rises out of sight, and drops where `type` says when its action timer is due.
void AIDive(const IntruderWorld& world, Actor& intruder, const Target& target, DiveType type) {
    Play& play = world.play;
    HarvestRecord& record = world.recordOf(intruder);
    constexpr double rise = 210;
    // Waiting on the ground and rising belong to the time before `isActTimerON`, which the end of
    // the rise sets; hanging in the air and dropping come after it.
    if (!record.isActTimerON) {
        if (!isArmed(play, record.mvTimer))
            return;
        record.mvTimer.cnt = record.mvTimer.cd;
        // Contact does nothing from lift-off until the drop has landed.
        record.isEther = true;
        intruder.setFrame(2);
        const Millis time = record.mvspd_mod * 2;
        // The fade ends 10 ms before the rise does: with a step time of 300 ms, after 590 and 600
        // ms.
        play.timeline.to(handleOf(intruder), {.time = time - 10ms, .easing = Easing::inBack, .alpha = 0});
        intruder.moveToPosition(intruder.position() - Vec2{0, rise},
                                {.time = time, .easing = Easing::inBack, .onComplete = [&play, &record] {
                                     play.taud.playAny("swipe");
                                     record.isActTimerON = true;
                                 }});
        return;
    }
    // The count stands at its end only after the drop has begun. This call then draws the next
    // wait in the air and returns the intruder to its ground phase.
    if (record.actTimer.cnt == record.actTimer.cd) {
        record.actTimer.cnt = play.random.whole(1, std::max(record.actTimer.cntRng, 1));
        record.isActTimerON = false;
        return;
    }
    // With cd 10 and a count of 4, five calls count up to 9 and the sixth drops the intruder.
    if (record.actTimer.cnt != record.actTimer.cd - 1) {
        ++record.actTimer.cnt;
        return;
    }
    record.actTimer.cnt = record.actTimer.cd;
    // Chosen only now, so an aimed drop goes for the target's cell at this moment, not at
    // lift-off.
    const Cell landing = landingOf(play, intruder, target, type, rise);
    const Vec2 point = play.tileEngine.grid().centreOf(landing);
    // A token falls where it will land, so that the rabbit has a moment to get out of the way. A plain drop marks
    // the place where the intruder hangs.
    const Vec2 marked = type == DiveType::normal ? intruder.position() : point;
    Cast(play, {.oType = CastStyle::growFly,
                .oPattern = IconPattern::token,
                .from = play.tileEngine.levelToScreen(marked - Vec2{0, rise}),
                .to = play.tileEngine.levelToScreen(marked)});
    if (type != DiveType::normal) {
        intruder.placeOn(landing);
        // Hangs the intruder straight above its landing, so that it falls vertically. A plain drop
        // is already above the place it left.
        intruder.setPosition(point - Vec2{0, rise});
    }
    const Millis time = record.mvspd_mod * 2;
    intruder.setFrame(1);
    // Starts the fall mostly visible instead of fading in from nothing.
    intruder.alpha = 0.75;
    play.timeline.to(handleOf(intruder), {.time = time, .easing = Easing::inBack, .alpha = 1});
    intruder.moveToPosition(point, {.time = time, .easing = Easing::inBack, .onComplete = [&play, &record] {
                                        // Contact counts again only from here, when the intruder
                                        // is down.
                                        record.isEther = false;
                                        play.taud.playAny("swipe");
                                        record.tabStatus.Movement = MovementStatus::none;
                                    }});
}

} // namespace qdl
