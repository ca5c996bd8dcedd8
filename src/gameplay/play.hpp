#pragma once

#include "framework/context.hpp"
#include "gameplay/actors/actor.hpp"
#include "gameplay/hud/hud.hpp"
#include "gameplay/map/cells.hpp"
#include "gameplay/mode.hpp"
#include "gameplay/profile.hpp"
#include "gameplay/state.hpp"
#include "platform/display/shape.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/platform.hpp"
#include "platform/tilemap/tile_map.hpp"

#include <memory>

namespace qdl {

/// The size of a cell in level points.
inline constexpr int tileBaseSize = 42;

/// What `crashShake` keeps from frame to frame.
struct CrashState {
    Handle<Shape> lightning; ///< The flash.
    Vec2 restingPlace;       ///< Of the scene's holder before the shaking.
};

/// One game, from the making of its level until its scene ends. The engine's functions and the mode work on this.
class Play : public Owner {
public:
    /// Builds the HUD over `map` in `view`, and makes the mode, which is not yet set up.
    Play(const Context& app, const PlayProfile& family, const ModeRow& row, Handle<Group> view, TileMap& map);

    // The app.
    const Context& context;
    Platform& platform = context.platform;
    GameModel& GM = context.GM;
    Globals& globals = context.globals;
    const SoundTable& taud = GM.taud;
    const Screen& screen = platform.screen;
    Random& random = platform.random;
    Timeline& timeline = platform.managed; ///< All that a game starts is held by its pause.

    // The family and the mode.
    const PlayProfile& profile;
    const Layers& layers = profile.layers;
    const SequenceNames& sequences = profile.sequences;
    const ModeTuning& tuning;
    Mode& mode() const { return *mode_; }

    // The game.
    const PlayRequest request;
    const Handle<Group> sceneView;
    TileMap& tileEngine;
    GpState gpState;
    Pool pool;
    Actors npcs; ///< The monkeys on the map: the guests that look on, and those with a job.
    Vec2 p1Pos;  ///< The player's screen position as of the last rule.
    CrashState crash;
    DisplayGroups dispGroups;
    Hud hudTexts;
    ParticleSystem particles{platform.cosmetic};

    /// For the modes that have one.
    Actor& player() const { return *pool.player.at(0); }
    bool isPlayer(const Actor& actor) const { return !pool.player.empty() && &player() == &actor; }

    bool isWaiting() const { return gpState.gamestart == GameStart::waiting; }
    bool isOver() const { return gpState.gameover != GameOver::running; }
    /// Has the frame loop hand the game over, unless that has been asked for already.
    void endGame();
    void showScore() const { hudTexts.textScore->setNumber(gpState.curScore); }

    Vec2 onScreen(const Actor& actor) const { return tileEngine.levelToScreen(actor.position()); }
    /// In the coordinates of `dispGroups.pc`.
    Vec2 inCameraLayer(Vec2 screenPoint) const { return screenPoint - dispGroups.pc->position(); }
    Vec2 inCameraLayer(const Actor& actor) const { return inCameraLayer(onScreen(actor)); }
    /// Screen points for one level point.
    double camRatio() const { return tileEngine.camera().scale(); }

    /// `area`, or without it the whole map, less the map's border on every side.
    CellRect insideBorder(const std::optional<CellRect>& area = {}) const;
    /// One of the family's game-play sheets, such as "_eff1".
    Sheet sheet(std::string_view suffix, Vec2 frameSize = {tileBaseSize, tileBaseSize}) const;

private:
    std::unique_ptr<Mode> mode_;
};

} // namespace qdl
