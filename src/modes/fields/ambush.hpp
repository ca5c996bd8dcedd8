#pragma once

#include "platform/base/listeners.hpp"

namespace qdl {

class Actor;
class Play;

/// The hunting wolf's trick: after a moment in grass it is hidden from the sheep, and it leaves the grass at a dash.
class Ambush {
public:
    explicit Ambush(Play& play) : play_(play) {}

    bool isHidden() const { return phase_ == Phase::hidden; }

    /// The wolf steps into grass.
    void enterGrass(Actor& wolf);
    /// One of the wolf's turns, after its step.
    void update(Actor& wolf);

private:
    enum class Phase { seen, hiding, hidden };

    void vanish(Actor& wolf);
    void breakCover(Actor& wolf);
    void rustle(const Actor& wolf);

    Play& play_;
    Phase phase_ = Phase::seen;
    int cntHide_ = 0; ///< Turns spent hiding.
    Ticket fade_;
};

} // namespace qdl
