#pragma once

#include "core/codes.hpp"
#include "gameplay/actors/object_kind.hpp"
#include "gameplay/direction.hpp"
#include "gameplay/tuning.hpp"
#include "platform/base/owner.hpp"

#include <memory>
#include <string_view>

namespace qdl {

class Actor;
class Play;
struct Touch;

/// The rules of one game. The engine calls these and never asks which mode it is running.
///
/// A mode lives as long as its game and owns its timers: `play.timeline.after(*this, ...)`.
/// This class itself is the mode without rules: a map with nobody on it.
class Mode : public Owner {
public:
    explicit Mode(Play& game) : play(game) {}
    virtual ~Mode() = default;

    /// Places the actors and the camera. The map and the HUD are there; the emitters are not yet.
    /// Throws Error when the level cannot be played, which leads back to the menu.
    virtual void setUp() {}
    /// Runs in every frame of play that is not paused.
    virtual void rule() {}
    /// A touch on a gadget, a mole, or a kind that the tuning makes tappable. Returns whether it is consumed.
    virtual bool tap(Actor& /*target*/, const Touch& /*touch*/) { return false; }

    /// The tutorial layer or the pause menu has closed, and the tuning's opening has been shown.
    virtual void onResume() {}
    /// Play starts; the first `rule` follows in the next frame.
    virtual void onStart() {}
    /// The moves and the camera have got to where this frame draws them: the time to place what rides on an actor.
    /// Runs in every frame, paused or not.
    virtual void onWorldUpdated() {}

    /// The factory has made `actor` and put it in its list.
    virtual void onActorMade(Actor& /*actor*/, ObjectKind /*kind*/) {}
    /// Makes what a map's `respawn` tag names, if this mode makes it in a way of its own. Returns whether it did;
    /// if not, the family's table of tags says what the tag makes.
    virtual bool spawnOwn(std::string_view /*tag*/, Cell /*cell*/) { return false; }

    /// One who flies passes walls and does not stop to eat.
    virtual bool isFlying(const Actor& /*actor*/) const { return false; }
    /// A tile test of `actor` has met grass, whether or not it grazes.
    virtual void onGrass(Actor& /*actor*/) {}
    /// The player has taken a bite of grass.
    virtual void onPlayerGraze() {}
    /// The player steps onto a cell without grass.
    virtual void onPlayerOffGrass() {}
    /// The player starts a step, with or without grass, while the game is not over.
    virtual void onPlayerStep(Direction /*direction*/) {}

    /// The score that the game hands on to its result when it ends: by default the one shown.
    virtual int handedOverScore() const;

protected:
    Play& play;
};

/// One row of a family's table of modes.
struct ModeRow {
    ModeCode code;
    ModeTuning tuning;
    std::unique_ptr<Mode> (*make)(Play&);
};

template <class Rules>
std::unique_ptr<Mode> makeMode(Play& play) {
    return std::make_unique<Rules>(play);
}

/// The row of a class that has its tuning as `static constexpr ModeTuning tuning`.
template <class Rules>
constexpr ModeRow modeRow(ModeCode code) {
    return {code, Rules::tuning, makeMode<Rules>};
}

} // namespace qdl
