#pragma once

#include "modes/arcade/arcade_game.hpp"
#include "modes/arcade/slot/slot_tuning.hpp"

namespace qdl {

/// A room of one-reel machines. A chance put into a coin-in spins its reel, the button stops it, and the symbol in
/// the window is won. A machine wears out after a few prizes.
class SlotMachine : public ArcadeGame {
public:
    SlotMachine(Play& game, SlotTuning tuning);

    void press(const Actor& gadget) override;
    void lift(const Actor& gadget) override;

private:
    struct Item {
        Handle<Actor> sprite;
        int rwdPtn = 0; ///< Its prize row.
    };

    struct Machine {
        Cell slot; ///< The window.
        Handle<Actor> coinIn;
        Handle<Actor> button;
        Cell outlet;
        Cell expdir; ///< The step by which a new item pushes the earlier ones on.

        std::vector<int> tSltPtn; ///< The reel's strip of symbols.
        std::size_t cSltPtn = 0;  ///< The place on it that is in the window.
        int cdRoll = 1;           ///< Frames for each symbol.
        int prizesLeft = 0;
        std::vector<Item> items; ///< Won and not yet released, oldest first.

        bool hasCoin = false;      ///< It stays stuck in a machine that has worn out.
        bool isActivated = false;  ///< The reel spins.
        bool isButtonHeld = false; ///< From a stop until the next coin.
        bool isBroken = false;
    };

    void rule() override;
    bool isAtRest() const override;
    void releaseWaiting() override;

    void install(Machine& machine);
    void insertCoin(Machine& machine);
    void pressButton(Machine& machine);
    void award(Machine& machine, int symbol);
    void ejectItem(Machine& machine, int symbol);
    void wreck(Machine& machine, const std::string& debrisEmitter);
    void breakDown(Machine& machine);
    void roll(Machine& machine);
    void payConsolation();

    void showSymbol(const Machine& machine);
    void showCoinIn(const Machine& machine, bool isPressed);
    void showButton(const Machine& machine, bool isPressed);

    SlotTuning tuning_;
    std::vector<Machine> machines_;
    int coinInTile_ = 0;           ///< At rest; the next tile is the pressed one.
    int buttonTile_ = 0;           ///< The same.
    bool isSlotAllBroken_ = false; ///< So the consolation has been paid.
};

} // namespace qdl
