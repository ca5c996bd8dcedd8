#pragma once

#include "monkey/platformer/runner_motion.hpp"
#include "monkey/platformer/surface_probe.hpp"
#include "platform/scenes/scene.hpp"
#include "platform/tilemap/tile_map.hpp"

#include <optional>

namespace qdl {

class Services;
class Shape;
class Text;
struct Context;

namespace platformer {

/// `Kmur2_gp`: one runner on a side view of a tile map, steered by a pad and a jump button, over ground that each
/// tile describes as surfaces. The camera follows it, and shows more of the level the faster it runs. A drop
/// deeper than the map is high ends the run, scored by how far it got to the right.
class PlatformerScene : public Scene {
public:
    PlatformerScene(const SceneEntry& entry, const Context& context, Services& services);

    void create() override;
    void destroy() override;

    static constexpr Cell start{4, 14};

private:
    void buildMap();
    void buildControls();
    void listenToKeys();
    bool onDpad(const Touch& touch);
    bool onJump(const Touch& touch);
    void hold(int direction);
    void platformerLoop();
    void switchAnimation();
    void updateZoom(Millis time);
    void move(double dx, double dy);
    void endRun();

    const Context& context_;
    Services& services_;
    const Motion motion_;
    Runner runner_;
    std::optional<SurfaceProbe> probe_;

    Handle<Shape> marker_; ///< lies at the probe point's level coordinates, beneath the map
    Handle<TileMap> map_;
    Handle<MapSprite> player_;
    Handle<Group> controls_;
    Handle<Sprite> pad_;
    Handle<Sprite> jumpButton_;
    Handle<Text> distanceText_;

    Vec2 footOffset_{0, 22};
    int animTick_ = 1;
    double camZoom_ = 0.6;
    int heldArrow_ = 0;          ///< -1 left, 1 right, 0 none
    double travelled_ = 0;       ///< level points to the right of the start, laps of the map included
    double farthest_ = 0;        ///< of those
    double dropSinceGround_ = 0; ///< level points fallen since the runner last stood on a surface
    bool hasEnded_ = false;
};

} // namespace platformer
} // namespace qdl
