#pragma once

#include "modes/arcade/arcade_game.hpp"
#include "modes/arcade/capsules/capsule_line.hpp"
#include "modes/arcade/capsules/capsule_tuning.hpp"

namespace qdl {

/// Lines of capsules, each with a knob. Turning is free; now and then a turn drops a capsule, which costs a chance
/// and opens at the knob's outlet. A bomb throws other capsules out, and those open without costing a chance.
class CapsuleMachine : public ArcadeGame {
public:
    CapsuleMachine(Play& game, CapsuleTuning tuning);

    void press(const Actor& gadget) override;

private:
    struct Knob {
        Handle<Actor> sprite;
        CapsuleLine line;
        Cell outlet;
        Cell expdir;                   ///< The step by which a drop pushes the earlier ones on.
        std::vector<Capsule*> dropped; ///< Through its outlet.
        int iKnob = 0;                 ///< Quarter turns.
        int cntReady = 0;              ///< Frames until it can be turned again.
    };

    void rule() override;
    void releaseWaiting() override;

    void addKnob(Cell cell, Cell outlet);
    void stock();
    bool addCapsule(Cell cell);
    void gatherAll();

    void turn(Knob& knob);
    void showKnob(const Knob& knob);
    void drop(Knob& knob, Capsule& capsule, Millis pushTime);
    void runOpening(Capsule& capsule);
    void open(Capsule& capsule);
    void bombard();
    void throwOut(Capsule& capsule);
    std::optional<Cell> pickFreeCell();
    /// No capsule is left on a line. It gathers the lines again first, so that one thrown into a line counts.
    bool isEmpty();

    CapsuleTuning tuning_;
    std::vector<Knob> pKnob_;       ///< The knobs, column by column.
    std::vector<Capsule> pGashp_;   ///< The capsules. Never added to after the set-up, so pointers into it hold.
    std::vector<Cell> tGashponLoc_; ///< The cells of the lines that were filled at the start.
    std::vector<Cell> tBurstedLoc_; ///< The unused cells on which burst capsules land, in random order.
    int knobTile_ = 0;              ///< The first of its four positions.
    int trgBombard_ = 0;            ///< Frames after a burst in which the machine does not count as empty.
};

} // namespace qdl
