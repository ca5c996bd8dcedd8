#pragma once

#include "modes/punching/garden.hpp"
#include "modes/punching/guns.hpp"
#include "modes/punching/moles.hpp"
#include "modes/punching/spawner.hpp"

namespace qdl::punch {

/// The course of a game. For each wave the camera moves on to fresh holes, and after a breather the wave's targets
/// rise until none is left.
class Waves {
public:
    Waves(Play& play, Garden& garden, Spawner& spawner, Moles& moles);

    /// One frame. The first starts wave 1.
    void update();

private:
    void awaitStart();
    void awaitHoles();
    void startNextWave();
    void searchHoles();
    void fire();
    void moleRelease();
    void switchGun();

    Play& play_;
    Garden& garden_;
    Spawner& spawner_;
    Moles& moles_;
    Guns guns_;
    int CurrentWaveThreshold_ = 1; ///< The tier.
    bool GenWave_ = false;         ///< The wave's targets may rise.
    int startWait_ = 0;            ///< Frames of the breather so far.
    int CameraDelay_ = 0;          ///< Frames for which the camera has stood without holes, in all waves together.
};

} // namespace qdl::punch
