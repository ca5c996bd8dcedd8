#pragma once

#include "gameplay/actors/character_type.hpp"
#include "gameplay/direction.hpp"
#include "platform/tilemap/map_sprite.hpp"

#include <optional>

namespace qdl {

class Random;

/// What the engine knows of every actor. Fields that only one mode needs go into an `ActorTable` of that mode.
struct ActorRecord {
    CharacterType characterType = characters::none;
    int pattern = 1;       ///< The colour or variant within its kind.
    double scaleOX = 1;    ///< The x scale at rest; facing left shows its negative.
    double scaleOY = 1;    ///< The y scale at rest.
    int orgFrame = 1;      ///< The frame that it was made or raised with.
    bool frmbased = false; ///< Its frames are set by hand, so the frame loop never starts its animation.

    std::optional<Direction> dirFacing; ///< None means no step; see `Actor::shownFacing`.
    Millis mvspd = 0ms;                 ///< The time of one step, so smaller is faster.
    bool isMoved = false;               ///< Its last step was made, and not into grass.
    bool isStopped = false;             ///< Its last step was refused. The rule clears it.
    Vec2 pos_prev;                      ///< The level position to come back to after a knock.

    int hp = 1;                  ///< Hit points.
    bool isHitten = false;       ///< Hit, and not yet recovered.
    int cntHit = 0;              ///< Frames since the hit.
    int cdHit = 180;             ///< Frames before it may recover.
    bool ko = false;             ///< Knocked out.
    std::optional<Cell> epldrng; ///< The reach of a bomb sheep's explosion, in cells each way.

    int cntEating = 0; ///< Frames of eating left.
    bool isEaten = false;
    bool isFleeing = false;
    bool isScored = false;   ///< Already counted, for the score or as a fail.
    bool isRemoving = false; ///< The rule is to take it off the map.

    bool isFollowing = false;      ///< It walks in the chain.
    std::optional<Cell> trailCell; ///< The cell that a follower is leaving with its current step.

    int moveStep = 0; ///< Scripted steps left; -1 once it has gone to sleep.
    int cntMove = 0;  ///< Frames until the next scripted step.
    int cdMove = 60;  ///< Frames between two scripted steps.
};

/// A sprite that takes part in the game. Made by `genMapObject`.
class Actor : public MapSprite {
public:
    using MapSprite::MapSprite;

    ActorRecord p; ///< Its properties.

    /// The facing for a sequence name. One that was never set shows as down, or as right for an add-on.
    Direction shownFacing() const;
    /// Shows it mirrored or as drawn, at its resting scale.
    void mirror(bool isMirrored) { xScale = isMirrored ? -p.scaleOX : p.scaleOX; }
};

/// One frame of an actor's life: it is knocked out, or recovers from a hit, or goes on eating.
void objUpdate(ActorRecord& record, Random& random);

} // namespace qdl
