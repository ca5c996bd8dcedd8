#pragma once

#include "gameplay/mode.hpp"
#include "modes/sheep_signs.hpp"

namespace qdl {

/// The grazing mode: the player's sheep eats as much grass as it can before the clock runs out, best in long runs.
/// Roaming sheep eat it too and knock the player aside, and monkeys stand in the way.
class Grazing : public Mode {
public:
    static constexpr ModeTuning tuning{
        .world = {.sortResolution = 1},
        .TabPopCoinRate = 12,
        .TabSheepLayer = 4,
        .TabStartSheep = 6,
        .TabSpeedPlayer = 275ms,
        .TabCDHit = 100,
        .TabTime = 90,
        .combo = ComboTuning{.comboThreshold = 5, .bonusThreshold = 8},
        .GT_GrazeON = true,
        .readouts = {.time = signs::clock, .score = signs::grass},
    };

    using Mode::Mode;

    void setUp() override;
    void rule() override;
    void onResume() override;
    void onPlayerGraze() override;
    void onPlayerOffGrass() override;

private:
    void placeFlock();
    void placeGuests();
    void steer(Actor& player);
    bool isGuestAhead(Actor& player);
    void recover(Actor& sheep);
    void roam(Actor& player);
    void runClock();
};

} // namespace qdl
