#pragma once

#include "gameplay/mode.hpp"
#include "modes/punching/waves.hpp"
#include "modes/sheep_signs.hpp"

#include <string_view>

namespace qdl {

/// The punching mode: moles, rabbits and bombs rise out of their holes, and the sheep punches what the player taps.
/// A mole that gets away and a punched rabbit are fails. Three of those, or one punched bomb, end the game.
class Punching : public Mode {
public:
    static constexpr ModeTuning tuning{
        .world = {.sortResolution = 1, .wrapsX = true},
        .opening = {.showsPrompt = true},
        .TabPopCoinRate = 3.5,
        .readouts = {.score = signs::punches, .indicator = signs::moles},
    };

    explicit Punching(Play& game);

    void setUp() override;
    void rule() override;
    bool tap(Actor& target, const Touch& touch) override;
    void onResume() override;
    bool spawnOwn(std::string_view tag, Cell cell) override;

    const punch::Moles& moles() const { return moles_; }

private:
    void dashAt(Actor& target);
    bool knock(Actor& target, int appearance, Direction side);
    void holdPose();

    punch::Garden garden_{play};
    punch::Spawner spawner_;
    punch::Moles moles_{play, spawner_};
    punch::Waves waves_{play, garden_, spawner_, moles_};
    bool isAttacking_ = false; ///< The sheep holds the pose of a punch at a mole.
    int TimeIdleCounter_ = 0;  ///< Frames for which it has.
};

} // namespace qdl
