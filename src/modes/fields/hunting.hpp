#pragma once

#include "gameplay/mode.hpp"
#include "modes/fields/ambush.hpp"
#include "modes/fields/herd.hpp"
#include "modes/sheep_signs.hpp"

namespace qdl {

/// The hunting mode: the player is the wolf, and eats sheep on a map without edges until a bomb sheep blows it up.
class Hunting : public Mode {
public:
    static constexpr ModeTuning tuning{
        .world = {.sortResolution = 1, .wrapsX = true, .wrapsY = true},
        .opening = {.showsPrompt = true},
        .TabPopCoinRate = 2.5,
        .TabStartSheep = 8,
        .TabSpeedPlayer = 225ms,
        .TabCDEat = 10,
        .TabCDHit = 100,
        .combo = ComboTuning{.cdCombo = 300, .comboThreshold = 2, .bonusThreshold = 2},
        .eatsOnce = true,
        .hitTime = 3200ms,
        .readouts = {.score = signs::sheep},
    };

    using Mode::Mode;

    void setUp() override;
    void rule() override;
    void onGrass(Actor& actor) override;

private:
    void placeWolf(const std::vector<Cell>& openCells);
    void placeGuests();
    void moveWolf(Actor& wolf);

    Ambush ambush_{play};
    Herd herd_{play};
};

} // namespace qdl
