#pragma once

#include "platform/base/geometry.hpp"
#include "platform/physics/joint.hpp"
#include "platform/time/millis.hpp"

/// The bodies, joints and timings of the sword-swipe play scene. Places are offsets from the screen's centre, in
/// points; densities are kilograms a square metre.
namespace qdl::swipe {

struct Tuning {
    // The fighter: heavy and damped, so that the tether holds it almost still while the sword swings.
    Vec2 fighterAt{0, 100};
    Vec2 fighterSize{100, 67};
    double fighterRadius = 25;
    double fighterDensity = 4;
    double fighterLinearDamping = 100;
    double fighterAngularDamping = 1000;

    // The hand, a soft weld away from it: the weld's spring is what the sword swings back on.
    Vec2 handAt{60, 100};
    double handShownRadius = 15;
    double handRadius = 10;
    double handDensity = 12;         ///< the weld's stiffness grows with its weight: a swing of about 0.6 Hz
    double handAngularDamping = 1.5; ///< so that a swing dies down in a few seconds
    Spring handWeld{1, 0};

    // The sword, rigidly welded to the hand by its lower end.
    Vec2 swordAt{40, 30};
    Vec2 swordShown{31, 100};
    Vec2 swordBox{10, 100};
    double swordDensity = 0.1; ///< light enough for the finger's pull to swing it 90 degrees
    Vec2 swordHilt{40, 80};

    // The tether from the anchor to a point below the fighter's middle.
    Vec2 anchorAt{0, 150};
    double anchorRadius = 10;
    Vec2 tetherPoint{0, 115};
    Spring tether{1.5, 0.2};

    // The finger's pull: the drag target leads the sword by this many times the finger's last motion.
    double dragMaxForce = 10; ///< newtons
    double dragLead = 40;

    // The enemy: it homes in on the fighter in legs of equal time, and gives up after its life.
    Vec2 enemyShown{50, 34};
    Vec2 enemyTopLeft{-15, -5}; ///< of its box, about its middle
    Vec2 enemyBottomRight{15, 10};
    double enemyDensity = 1;
    Millis homingLeg = 5000ms;
    Millis enemyLife = 19500ms;

    // Sounds: a cut sounds of steel 7 times in 12, else of one of the first grunts.
    int cutOdds = 12;
    int cutGruntsAbove = 5; ///< a draw of 1 to `cutOdds` above this is steel
    int cutGrunts = 4;
    double soundVolume = 0.8;

    // What a cut shows: the enemy's picture, freed of its body, is flung aside squashed and fading, under a flash
    // along the blade's sweep.
    Millis cutFade = 420ms;
    double cutSpin = 70;      ///< degrees
    Vec2 cutSquash{1.4, 0.4}; ///< the remains' scale when they are gone
    Vec2 cutFlight{0, -36};   ///< of the remains, in points, up the screen
    Vec2 slashSize{96, 6};
    double slashStretch = 1.8;

    Millis removalDelay = 1ms; ///< no body ends inside a contact report
    Millis toGameOver = 1000ms;
};

inline constexpr Tuning tuning;

} // namespace qdl::swipe
