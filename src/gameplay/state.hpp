#pragma once

#include "gameplay/actors/actor_list.hpp"
#include "gameplay/direction.hpp"
#include "platform/display/group.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace qdl {

class Actor;

/// Whoever sees the cause requests the change; the frame loop carries it out, once.
enum class GameStart { waiting, requested, playing };
enum class GameOver { running, requested, handedOver };

struct SwipeState {
    std::optional<Direction> dswp; ///< The direction of the last swipe.
    bool nswp = false;             ///< A swipe has come that the rule has not used yet.
    bool ntap = false;             ///< A touch has begun since the rule last looked.
};

struct ComboState {
    int curCombo = 0;  ///< The length of the running combo.
    int cntCombo = 0;  ///< Idle frames since its last step.
    int tempCombo = 0; ///< The length that the combo text shows.
    int curBonus = 0;  ///< Bonus points earned by the running combo.
    int addBonus = 0;  ///< Bonus points on their way to the score.
};

/// The state of a game that every mode has. What only some have is theirs.
struct GpState : SwipeState, ComboState {
    GameStart gamestart = GameStart::waiting;
    GameOver gameover = GameOver::running;
    bool cameraMoving = false; ///< A scripted camera move runs, during which a touch does not start play.

    double FPS = 0;     ///< This frame's time over 1/60 s; 0 while the world is frozen.
    int curFrame = 0;   ///< Frames since the scene began, paused ones included.
    int Timer = 0;      ///< Frames in which the rule ran.
    int shakeTime = 0;  ///< Frames of the crash so far.
    double curTime = 0; ///< The clock, in seconds.

    int curScore = 0;
    int curStar = 0;      ///< Stars won in this game.
    int curStarShard = 0; ///< Towards the next star.
    int curFail = 0;
    int curWave = 0;

    int chr_main = 1; ///< The frame set of the player's character.
    int chr_isht = 1; ///< The number of the sheet that it is on.

    int mosx = 0; ///< The width of the map's left and right border, in cells.
    int mosy = 0; ///< The same for the top and bottom.
};

/// An explosion that still hits what comes within its reach.
struct Explosion {
    Cell cell;
    Cell range; ///< Cells each way, across and down.
    int dmg = 0;
    int counter = 0; ///< Calls of `applyExplosions` left.
};

using Actors = std::vector<Handle<Actor>>;

/// The lists that the engine and the shared rules walk, and those that a family's modes share. Whoever removes an
/// actor takes it out of its list. A list that one mode alone reads is a member of that mode or of its rules object,
/// and the actors that join it are made with it as the `list` of their `ObjectSpec`.
struct Pool {
    Actors player;  ///< The first is the player; any others are scripted.
    Actors flwr;    ///< Those that follow the player, in joining order.
    Actors fgfx;    ///< Clouds.
    Actors hostile; ///< Intruders, summoned ones too.
    std::vector<Explosion> expld;

    /// The family's list `list`, empty until an actor joins it; it stays in its place for the whole game.
    Actors& operator[](ActorList list) { return shared_[list.name]; }
    const Actors& operator[](ActorList list) const {
        static const Actors none;
        const auto found = shared_.find(list.name);
        return found == shared_.end() ? none : found->second;
    }

private:
    std::map<std::string_view, Actors, std::less<>> shared_;
};

/// The layers of the scene above the map, from the back to the front.
struct DisplayGroups {
    Handle<Group> pc;  ///< Scrolls with the map.
    Handle<Group> pcf; ///< Keeps its origin on the player.
    Handle<Group> HUD; ///< Counters.
    Handle<Group> ui;  ///< The pause button and its panels.
    Handle<Group> fx;  ///< Flying icons, in screen points.
    Handle<Group> tut; ///< The tutorial layer.
};

} // namespace qdl
