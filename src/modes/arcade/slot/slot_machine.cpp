/*
 * Plays a room of slot machines. A coin starts a machine, rule() rolls its strip, and the button
 * stops it and pays out the symbol on show. Most prizes pile up at the outlet until
 * releaseWaiting() hands them over, and a machine breaks after its last prize or on a bomb.
 * isActivated marks the time between coin and button; hasCoin and isButtonHeld decide which taps
 * count.
 */
#include "modes/arcade/slot/slot_machine.hpp"

#include "gameplay/play.hpp"
#include "modes/arcade/effects.hpp"
#include "modes/arcade/room/cells.hpp"
#include "modes/arcade/vocabulary.hpp"

#include <algorithm>

namespace qdl {
namespace {

using namespace arcade;

constexpr double stuckButtonRate = 0.25; ///< The share of buttons that merely look pressed at the start.
constexpr Millis pushTime = 180ms;

} // namespace

// The base is constructed before tuning_, so tuning.terms is read before tuning is moved from.
SlotMachine::SlotMachine(Play& game, SlotTuning tuning) : ArcadeGame(game, tuning.terms), tuning_(std::move(tuning)) {
    const auto slots = requireGadgets(map, "slot");
    const auto coinIns = requireGadgets(map, "coin-in", slots.size());
    const auto buttons = requireGadgets(map, "button", slots.size());
    const auto outlets = requireGadgets(map, "reward-out", slots.size());
    // Read before install(), which may already show a button pressed. The first machine's tiles
    // stand for those of all machines, and the pressed picture is the next tile number.
    coinInTile_ = map.tileAt(coinIns.front(), gadgetLayer);
    buttonTile_ = map.tileAt(buttons.front(), gadgetLayer);
    for (std::size_t index = 0; index < slots.size(); ++index)
        install(machines_.emplace_back(Machine{.slot = slots[index],
                                               .coinIn = addTouchTarget(coinIns[index]),
                                               .button = addTouchTarget(buttons[index]),
                                               .outlet = outlets[index],
                                               .expdir = expdir(map, outlets[index])}));
}

void SlotMachine::install(Machine& machine) {
    machine.cdRoll = tuning_.cdRoll.draw(random);
    machine.prizesLeft = tuning_.nMaxExport.draw(random);
    machine.tSltPtn.resize(tuning_.stripLength.draw(random));
    for (int& symbol : machine.tSltPtn)
        symbol = tuning_.symbols.draw(random);
    // Has to come before breakDown(), which puts the crash tile on the same overlay cell.
    showSymbol(machine);
    if (random.chance(tuning_.brokenRate))
        breakDown(machine);
    // Changes the picture alone: isButtonHeld is left as it is, so a tap and lift() can still pop
    // the button up.
    if (random.chance(stuckButtonRate))
        showButton(machine, true);
}

void SlotMachine::press(const Actor& gadget) {
    for (Machine& machine : machines_) {
        if (&gadget == &*machine.coinIn && !machine.hasCoin && chances.areLeft())
            insertCoin(machine);
        else if (&gadget == &*machine.button && !machine.isButtonHeld)
            pressButton(machine);
    }
}

void SlotMachine::lift(const Actor& gadget) {
    for (const Machine& machine : machines_) {
        // A press that stopped a running machine holds the button down until the next coin; any
        // other press springs back here.
        if (&gadget == &*machine.button && !machine.isButtonHeld) {
            showButton(machine, false);
            play.taud.playAny("swipe");
        }
    }
}

void SlotMachine::insertCoin(Machine& machine) {
    showCoinIn(machine, true);
    // On a broken machine the tap costs nothing, since it returns before the chance is spent.
    if (machine.isBroken)
        return play.taud.play("click_buzz");
    machine.hasCoin = machine.isActivated = true;
    machine.isButtonHeld = false;
    showButton(machine, false);
    chances.spend();
    chances.showSpent(play.onScreen(*machine.coinIn), {.endScale = 0.75});
    showPuff(play, {"E11", "clash", 8}, play.inCameraLayer(*machine.coinIn));
    play.taud.play("click_done");
}

void SlotMachine::pressButton(Machine& machine) {
    showButton(machine, true);
    if (!machine.isActivated)
        return;
    machine.isButtonHeld = true;
    machine.isActivated = false;
    award(machine, machine.tSltPtn[machine.cSltPtn]);
    // A machine out of prizes keeps hasCoin and its pressed coin-in, so it takes no further taps
    // there. One wrecked by a bomb with prizes left has its coin-in released, and answers the next
    // coin with a buzz.
    if (machine.prizesLeft == 0) {
        wreck(machine, "E20");
        play.taud.playAny("impact", 2);
    } else {
        machine.hasCoin = false;
        showCoinIn(machine, false);
    }
    showPuff(play, {"E40", "air_pushout"}, play.onScreen(*machine.button));
    play.taud.playAny("swipe");
}

void SlotMachine::award(Machine& machine, int symbol) {
    switch (prizeRow(symbol).special) {
    // Nothing and bombs return early: they neither use up a prize nor change the outlet tile.
    case Special::nothing: return showReward(symbol, machine.outlet);
    case Special::bomb_get: wreck(machine, "E30"); return showExplosion(play, "E20", map.cellToScreen(machine.slot));
    // A chance is released at once, where the prizes of the default case lie waiting as items.
    case Special::chance_get: releaseReward(symbol, machine.outlet); break;
    default: ejectItem(machine, symbol);
    }
    map.setTile(machine.outlet, gadgetLayer, usedOutletTile);
    --machine.prizesLeft;
}

void SlotMachine::ejectItem(Machine& machine, int symbol) {
    // Counted from the outlet, since an item may still be on its way from the last push.
    int distance = static_cast<int>(machine.items.size());
    // The oldest item goes farthest: with two items out and a step of (1, 0), they slide to 2 and
    // 1 cells from the outlet, and the new one takes the outlet itself.
    for (const Item& item : machine.items) {
        item.sprite->cancelMove();
        item.sprite->moveTo(machine.outlet + machine.expdir * distance--, {.time = pushTime});
    }
    machine.items.push_back({addItem(machine.outlet, symbol), symbol});
    showReward(symbol, machine.outlet);
}

void SlotMachine::wreck(Machine& machine, const std::string& debrisEmitter) {
    breakDown(machine);
    showPuff(play, {debrisEmitter, debrisOf(1)}, map.cellToScreen(machine.slot));
}

void SlotMachine::breakDown(Machine& machine) {
    machine.isBroken = true;
    map.setTile(machine.slot, overlayLayer, tIDCrash.pick(random));
}

void SlotMachine::rule() {
    if (std::ranges::all_of(machines_, &Machine::isBroken)) {
        // The exchange lets the consolation through a single time, while forfeit() is repeated, so
        // chances that land later are lost too.
        if (!std::exchange(isSlotAllBroken_, true))
            payConsolation();
        chances.forfeit();
    }
    // With a cdRoll of 10 the strip moves on each tenth tick, so a smaller number rolls faster.
    // Being a divisor, it must not be 0.
    for (Machine& machine : machines_)
        if (machine.isActivated && play.gpState.Timer % machine.cdRoll == 0)
            roll(machine);
}

void SlotMachine::payConsolation() {
    for (const Machine& machine : machines_)
        queue({{.tokens = tuning_.consolation.draw(random)}, machine.slot});
}

void SlotMachine::roll(Machine& machine) {
    // On a strip of 5, place 4 is followed by 0. The strip needs at least one symbol, as its
    // length is the divisor.
    machine.cSltPtn = (machine.cSltPtn + 1) % machine.tSltPtn.size();
    showSymbol(machine);
    play.taud.play("score");
}

// A machine that has its coin but not yet its button press keeps the game from resting.
bool SlotMachine::isAtRest() const {
    return std::ranges::none_of(machines_, &Machine::isActivated);
}

void SlotMachine::releaseWaiting() {
    // The exchange empties each list as it is read, so a second call does not hand out the same
    // items again.
    for (Machine& machine : machines_)
        for (const Item& item : std::exchange(machine.items, {}))
            releaseReward(item.rwdPtn, item.sprite->cell());
}

void SlotMachine::showSymbol(const Machine& machine) {
    // The entry shown is the one that pressButton() pays, so roll() has to redraw it whenever
    // cSltPtn moves.
    map.setTile(machine.slot, overlayLayer, itemTile(machine.tSltPtn[machine.cSltPtn]));
}

void SlotMachine::showCoinIn(const Machine& machine, bool isPressed) {
    map.setTile(machine.coinIn->cell(), gadgetLayer, isPressed ? coinInTile_ + 1 : coinInTile_);
}

void SlotMachine::showButton(const Machine& machine, bool isPressed) {
    map.setTile(machine.button->cell(), gadgetLayer, isPressed ? buttonTile_ + 1 : buttonTile_);
}

} // namespace qdl
