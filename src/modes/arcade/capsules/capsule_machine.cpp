/*
 * Drives a machine whose knobs turn lines of capsules and now and then drop one to an outlet,
 * where it opens. The set-up fills pGashp_ once, and knobs and lines then hold pointers into it. A
 * press leads through turn to drop, which puts the capsule into its opening phase, and rule
 * carries it on frame by frame until open shows the prize. A bomb marks other capsules as burst,
 * and rule throws those out. Prizes that do not act at once wait for releaseWaiting, and rule
 * forfeits the chances when the lines are empty.
 */
#include "modes/arcade/capsules/capsule_machine.hpp"

#include "gameplay/play.hpp"
#include "modes/arcade/effects.hpp"
#include "modes/arcade/room/cells.hpp"
#include "modes/arcade/vocabulary.hpp"
#include "platform/base/error.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace qdl {
namespace {

using namespace arcade;

constexpr int knobPositions = 4;

// In frames.
constexpr int knobRest = 31;
constexpr int bombardWindow = 151;
constexpr int waitAfterOpening = 150; ///< The end count that an opening capsule holds.
constexpr int spendCount = 45;        ///< The opening count at which the spent chance flies to the capsule.

Direction sideOfLine(const TileMap& map, Cell knob) {
    const auto side = parseDirection(map.property(knob, markerLayer, "cmdmv").value_or(""));
    if (!side)
        throw Error(fmt::format("the room's knob at ({}, {}) has no cmdmv of u, d, l or r", knob.x, knob.y));
    return *side;
}

} // namespace

CapsuleMachine::CapsuleMachine(Play& game, CapsuleTuning tuning)
    : ArcadeGame(game, tuning.terms), tuning_(std::move(tuning)),
      tBurstedLoc_(findTiles(map, {"respawn", "bomb", markerLayer})) {
    const auto knobs = requireGadgets(map, "knob");
    const auto outlets = requireGadgets(map, "reward-out", knobs.size());
    requireGadgets(map, "gashapon");
    // Must be known before addKnob, which shows each knob in its starting position by counting
    // from this tile.
    knobTile_ = map.tileAt(knobs.front(), gadgetLayer);
    for (std::size_t index = 0; index < knobs.size(); ++index)
        addKnob(knobs[index], outlets[index]);
    stock();
    // Has to wait until stock has finished growing pGashp_, because the lines keep pointers into
    // it.
    gatherAll();
    random.shuffle(tBurstedLoc_);
}

void CapsuleMachine::addKnob(Cell cell, Cell outlet) {
    showKnob(pKnob_.emplace_back(Knob{.sprite = addTouchTarget(cell),
                                      .line = {cell, sideOfLine(map, cell)},
                                      .outlet = outlet,
                                      .expdir = expdir(map, outlet),
                                      .iKnob = random.whole(0, knobPositions - 1)}));
}

// A cell where lines cross is filled once: the first addCapsule clears its tile, so the second
// returns false. Chosen cells that were filled as part of a line are skipped in the last loop for
// the same reason.
void CapsuleMachine::stock() {
    const auto chosen = chooseCells(map, random, "gsptype", tuning_.stocking);
    for (const Knob& knob : pKnob_)
        for (const Cell cell : knob.line.cells(map.grid()))
            if (addCapsule(cell))
                tGashponLoc_.push_back(cell);
    for (const Cell cell : chosen)
        addCapsule(cell);
}

/// Takes the place of the cell's capsule tile, if it still has one.
bool CapsuleMachine::addCapsule(Cell cell) {
    if (map.property(cell, gadgetLayer, "gadget") != "gashapon")
        return false;
    map.setTile(cell, gadgetLayer, tiles::empty);
    const int type = tuning_.types.draw(random);
    const int row = tuning_.prizesOfType[type].draw(random);
    pGashp_.push_back({addItem(cell, framesBeforeShells + type), addItem(cell, framesBeforePrizes + row), row});
    pGashp_.back().prize->isVisible = false;
    return true;
}

void CapsuleMachine::gatherAll() {
    for (Knob& knob : pKnob_)
        knob.line.gatherKnobGroup(pGashp_);
}

void CapsuleMachine::press(const Actor& gadget) {
    for (Knob& knob : pKnob_)
        if (&gadget == &*knob.sprite && knob.cntReady == 0 && chances.areLeft())
            turn(knob);
}

void CapsuleMachine::turn(Knob& knob) {
    knob.cntReady = knobRest;
    knob.iKnob = (knob.iKnob + 1) % knobPositions;
    showKnob(knob);
    showPuff(play, {"E40", "clash"}, play.onScreen(*knob.sprite));
    play.taud.play("twist_knob");

    knob.line.gatherKnobGroup(pGashp_);
    Capsule* const next = knob.line.capsuleAtExit();
    const Millis time = knob.line.step();
    // The step has already sent the capsule at the exit on its way round. A drop diverts it to the
    // outlet; otherwise it just travels on to the far end.
    if (random.chance(tuning_.rGashaponGet) && next)
        drop(knob, *next, time);
}

void CapsuleMachine::showKnob(const Knob& knob) {
    map.setTile(knob.sprite->cell(), gadgetLayer, knobTile_ + knob.iKnob);
}

void CapsuleMachine::drop(Knob& knob, Capsule& capsule, Millis pushTime) {
    chances.spend();
    // The new capsule is not in the list yet, so this moves just the earlier ones out of its way.
    // With an expdir of (1, 0), capsules at x 4 and 5 go to 5 and 6.
    for (const Capsule* earlier : knob.dropped)
        earlier->moveTo(earlier->cell() + knob.expdir, {.time = pushTime});
    capsule.exitPhase = Capsule::Exit::opening;
    capsule.divertTo(knob.outlet, {});
    knob.dropped.push_back(&capsule);
    play.taud.play("score");
}

void CapsuleMachine::rule() {
    for (Knob& knob : pKnob_)
        knob.cntReady = std::max(0, knob.cntReady - 1);
    for (Capsule& capsule : pGashp_) {
        if (capsule.burstedPhase == Capsule::Burst::burst)
            throwOut(capsule);
        if (capsule.exitPhase == Capsule::Exit::opening)
            runOpening(capsule);
    }
    if (trgBombard_ > 0)
        --trgBombard_;
    else if (isEmpty())
        chances.forfeit();
}

// From a cntOpen of 75, the spent chance flies in the 31st frame and the capsule opens in the
// 76th. A landed capsule cost no chance, so none is shown for it. The end count is set anew in
// each of these frames, which holds it at 150 until the capsule is open.
void CapsuleMachine::runOpening(Capsule& capsule) {
    setEndCount(waitAfterOpening);
    if (capsule.cntOpen == spendCount && capsule.burstedPhase != Capsule::Burst::landed)
        chances.showSpent(play.onScreen(*capsule.shell), {.endScale = 0.6, .timing = std::nullopt});
    if (--capsule.cntOpen < 0)
        open(capsule);
}

void CapsuleMachine::open(Capsule& capsule) {
    capsule.exitPhase = Capsule::Exit::opened;
    capsule.prize->isVisible = true;
    showPuff(play, {"E11", anyConfetti(play), 24, 1500ms}, play.inCameraLayer(*capsule.shell));
    play.taud.play("smoke");

    const PrizeRow& row = prizeRow(capsule.rwdPtn);
    capsule.isWaiting = !row.actsAtOnce();
    showReward(capsule.rwdPtn, capsule.cell());
    if (row.special != Special::bomb_get)
        return;
    showExplosion(play, "E20", play.onScreen(*capsule.shell));
    // The bomb of a landed capsule bursts others only if chains are on.
    if (capsule.burstedPhase == Capsule::Burst::whole || tuning_.isChainBombardON)
        bombard();
}

// Picks that hit a capsule outside the machine or one already marked are lost, so a draw of 3 may
// burst fewer. The throw itself is left to rule: capsules later in pGashp_ go in the same frame,
// earlier ones in the next.
void CapsuleMachine::bombard() {
    for (int picks = tuning_.tBurstedGashp.draw(random); picks > 0; --picks) {
        Capsule& target = anyOf(pGashp_, random);
        if (target.burstedPhase == Capsule::Burst::whole && target.isInMachine())
            target.burstedPhase = Capsule::Burst::burst;
    }
}

/// To a burst cell, where it opens; failing that to a free cell of the machine; failing that nowhere.
void CapsuleMachine::throwOut(Capsule& capsule) {
    if (trgBombard_ == 0)
        trgBombard_ = bombardWindow;
    showExplosion(play, "E40", play.onScreen(*capsule.shell));
    capsule.burstedPhase = Capsule::Burst::whole;
    // With isMobile cleared, the capsule counts as in play only once a line gathers it again, so
    // one that comes down off the lines does not keep the game going.
    const auto arrive = [&capsule] { capsule.isMobile = capsule.isMoving = false; };
    if (!tBurstedLoc_.empty()) {
        capsule.burstedPhase = Capsule::Burst::landed;
        capsule.exitPhase = Capsule::Exit::opening;
        capsule.divertTo(tBurstedLoc_.back(), {.time = 120ms, .onComplete = arrive});
        tBurstedLoc_.pop_back();
    } else if (const auto cell = pickFreeCell()) {
        capsule.divertTo(*cell, {.time = 40ms, .onComplete = arrive});
        // Has to follow divertTo, which resets the flag.
        capsule.isMoving = true;
    }
}

std::optional<Cell> CapsuleMachine::pickFreeCell() {
    std::vector<Cell> cells = tGashponLoc_;
    for (const Capsule& capsule : pGashp_)
        std::erase(cells, capsule.cell());
    return cells.empty() ? std::nullopt : std::optional(random.pick(cells));
}

bool CapsuleMachine::isEmpty() {
    const auto isAnyInPlay = [this] { return std::ranges::any_of(pGashp_, &Capsule::isInPlay); };
    if (isAnyInPlay())
        return false;
    gatherAll();
    return !isAnyInPlay();
}

void CapsuleMachine::releaseWaiting() {
    // The exchange clears the flag before the release, so each prize is released once, however
    // often this runs.
    for (Capsule& capsule : pGashp_)
        if (std::exchange(capsule.isWaiting, false))
            releaseReward(capsule.rwdPtn, capsule.cell());
}

} // namespace qdl
