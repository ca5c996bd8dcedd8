#pragma once

#include "monkey/flying/column_pair.hpp"
#include "monkey/flying/flying_run.hpp"
#include "monkey/flying/parallax.hpp"
#include "platform/display/shape.hpp"
#include "platform/display/text.hpp"
#include "platform/physics/world.hpp"
#include "platform/scenes/scene.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace qdl {

class SceneUi;
class Services;
struct Context;

/// How hard a run is, by the menu's difficulty.
struct FlightRules {
    double gravity;     ///< metres a second squared
    double pairSpacing; ///< points from one pair to the next
    double gapSize;     ///< points of opening
    int pairPoints;     ///< score for each pair passed
};

/// Difficulty 1 to 4; any other gives 1.
const FlightRules& flightRules(int difficulty);

/// The centre of the next pair's opening: the last one's moved by `shift`, then held at or below `gapSize` less the
/// screen's origin `screenTop` (0, or negative on a taller screen, which moves this bound down by the extra height),
/// then lowered to a gap's height above the ground, in that order: where the two bounds cross, the ground wins.
double nextGapCentre(double last, int shift, double gapSize, double screenTop, double groundY);

/// `KY_gp`: every tap throws the monkey up, and gravity pulls it down through the pairs of columns, to the crash.
class FlightScene : public Scene {
public:
    FlightScene(const SceneEntry& entry, const Context& context, Services& services, FlyingRun& run);

    void create() override;
    void destroy() override;

private:
    void makePairs();
    void makeMonkey();
    void makeHud();
    void onTap(const Touch& touch);
    void stepMonkey();
    void startCrash();
    void stepShake();
    void stepFlight();
    void placePair();
    void scoreOrRecycle();

    const Context& context_;
    Services& services_;
    FlyingRun& run_;
    int difficulty_ = 1;
    FlightRules rules_{};
    std::optional<World> world_;

    Parallax background_;
    Handle<Group> playLayer_;
    double groundY_ = 0;
    std::vector<std::unique_ptr<ColumnPair>> pairs_;
    ColumnPair::Pool columnPool_;
    ColumnPair* frontPair_ = nullptr;
    ColumnPair* lastPair_ = nullptr;

    Handle<Group> monkey_;
    Body monkeyBody_;
    bool isDead_ = false;
    int shakeTime_ = 0;
    Handle<Shape> lightning_;
    double groupY_ = 0; ///< the view's y at the crash

    int flyScore_ = 0;
    Handle<Text> scoreText_;
    Handle<Sprite> readyFrame_;
    Handle<Sprite> readyTitle_;
    Handle<Shape> tapPad_;
    Handle<SceneUi> ui_; ///< the pause button and menu, in front of the play and of the result panel
};

} // namespace qdl
