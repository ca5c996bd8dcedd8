#pragma once

#include "monkey/climbing/climb_run.hpp"
#include "monkey/climbing/tile_wall.hpp"
#include "monkey/shared/pool.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/scenes/scene.hpp"

#include <optional>

namespace qdl {

class Services;
class Text;
struct Context;

/// `Kfar_gp`: touch the column of the climbable tile of each row, as fast as the mode asks.
class ClimbScene : public Scene {
public:
    ClimbScene(const SceneEntry& entry, const Context& context, Services& services, ClimbRun& run);

    void create() override;
    void destroy() override;

private:
    enum class Ending { running, ended, animating };

    void buildClock();
    void makeClimbers();
    void showModeIntro();
    void startParticles();

    void onTileTouched(int column, Vec2 at);
    void climb(int column);
    void fall(int column);
    void tickClock();
    void stepField();
    void endRun(std::optional<double> score);
    void stepEndAnimation();

    void activateClimber(Vec2 target);
    void showBonusBanner();

    const Context& context_;
    Services& services_;
    ClimbRun& run_;
    const ClimbRules& rules_;
    ParticleSystem particles_;

    Handle<Group> field_;
    std::optional<TileWall> wall_;
    Handle<Group> hud_;
    Handle<Text> clockText_;
    Handle<Text> counterText_;
    Handle<Text> timeUp_;
    Handle<Text> bonusBanner_;
    Handle<Sprite> fallen_; ///< `ichr`
    Pool<Handle<Sprite>> climberPool_;
    std::optional<Vec2> hopStart_; ///< where the last hop ended, in a row's space

    double clock_ = 0; ///< seconds
    int tiles_ = 0;
    bool isStarted_ = false;      ///< a first touch was made
    bool isClockRunning_ = false; ///< from the frame after it
    bool isClockDone_ = false;
    Ending ending_ = Ending::running;
    bool isSuccess_ = false;
    double endTime_ = 0; ///< frames of the end animation
    bool hasLeft_ = false;
};

} // namespace qdl
