/*
 * Runs the platformer's play scene. create() builds the map, runner and controls; touches and keys
 * change the runner's acceleration or make it jump, and platformerLoop() turns that into movement
 * once a frame. Each frame steers the runner, probes the ground where its feet are about to be,
 * then moves it and the map. move() also measures distance and fall, and calls endRun() when the
 * fall is deeper than the map.
 */
#include "monkey/platformer/platformer_scene.hpp"

#include "framework/context.hpp"
#include "framework/game_flow.hpp"
#include "framework/scene_ui/scene_ui.hpp"
#include "framework/ui/images.hpp"
#include "framework/ui/labels.hpp"
#include "monkey/platformer/runner_sheet.hpp"
#include "platform/display/shape.hpp"
#include "services/services.hpp"

#include <fmt/format.h>

#include <cmath>

namespace qdl::platformer {
namespace {

constexpr double markerRadius = 100;
constexpr double blockSize = 48;    ///< screen points of a tile at zoom 1
// Y grows downwards, so the camera looks at a point 40 above the runner and the runner stands a
// little below the middle of the screen.
constexpr Vec2 cameraLift{0, -40};  ///< level points, from the runner to the middle of the screen
constexpr Vec2 startNudge{-90, 40}; ///< level points, from the middle of the start cell
constexpr Vec2 padSize{120, 120};
constexpr Vec2 jumpSize{125, 125};
constexpr double controlInset = 64; ///< of the controls' centres from the left, right and bottom edges
constexpr double padAlpha = 0.7;
constexpr double jumpAlpha = 0.6;
constexpr Millis zoomTime = 2ms;
// Turns level points into score: 1000 points to the right are 31.25 tiles, cut to 31.
constexpr double pointsPerScore = 32; ///< a tile's width

const TextStyle distanceStyle{
    .font = Font::game, .size = 30, .color = Color::hex(0xfff3c4), .emboss = Color::hex(0x2f2446)};

/// 1 at the usual frame rate, 2 at half of it.
constexpr double frameFactor = 60.0 / framesPerSecond;

} // namespace

PlatformerScene::PlatformerScene(const SceneEntry& entry, const Context& context, Services& services)
    : Scene(entry), context_(context), services_(services), motion_(Motion::at(frameFactor)) {}

void PlatformerScene::create() {
    const Screen& screen = context_.platform.screen;
    enterScene(context_, SceneKind::gp);
    context_.log.logEvent("enter_gp");
    context_.globals.score = 0;
    // Made first and brought to the front at the end of create(), after everything else has been
    // added to the view.
    const auto ui = newUI(context_, view());
    // Made before the map, which therefore covers it.
    marker_ = view()->makeAt<Shape>(screen.centre(), circleOutline(markerRadius), Color::white());
    buildMap();
    // Beneath the scene's UI, whose pause menu would otherwise lie under them.
    controls_ = view()->make<Group>();
    buildControls();
    distanceText_ = genLabel(view(), "0", {screen.DCX, screen.DT + 36}, distanceStyle);
    listenToKeys();
    context_.platform.enterFrame.add(*this, [this] { platformerLoop(); });
    ui->toFront();
}

// The order matters: the probe and the runner need the map, and the camera needs the runner before
// it can follow it.
void PlatformerScene::buildMap() {
    const Family& family = context_.build.family();
    map_ = view()->make<TileMap>(context_.platform.assets, std::string(family.mapFolder) + "Test.tmx",
                                 TileMapOptions{.wrapsX = true, .wrapsY = true});
    Camera& camera = map_->camera();
    camera.setBlockSize(blockSize);
    camera.placeOn(start);
    // With the starting zoom of 0.6 a tile of 48 points is drawn 28.8 wide.
    camera.zoomTo(camZoom_);
    // The callback holds its own copy of the handle and tests it, so a lookup made when the handle
    // is empty finds no property.
    probe_.emplace(map_->grid(), [map = map_](Cell cell, int layer, std::string_view key) {
        return map ? map->property(cell, layer, key) : std::nullopt;
    });

    const Sheet sheet{std::string(family.actorFolder) + "runner.png", cellWidth, cellHeight, cellWidth * cellsInRow,
                      cellHeight * sheetRows};
    player_ = map_->addSprite(start, 5, sheet, runnerSequences());
    player_->name = "runner";
    player_->setDisplaySize({cellWidth, cellHeight});
    // Shifted by the same lift that follow() is given next, so the camera already stands at its
    // following distance from the start cell.
    camera.placeAt(camera.position() + cameraLift);
    camera.follow(player_, cameraLift);
    // Applied after the camera was placed, so the nudge moves the runner and not the starting
    // view.
    player_->setPosition(player_->position() + startNudge);
    map_->update();
}

void PlatformerScene::buildControls() {
    const Screen& screen = context_.platform.screen;
    const std::string folder(context_.build.family().actorFolder);
    jumpButton_ =
        genImageQDL(controls_, folder + "jump.png", static_cast<int>(jumpSize.x), static_cast<int>(jumpSize.y));
    // Measured from the right and bottom edges, so the button keeps to its corner on any screen
    // size. The pad mirrors it on the left.
    jumpButton_->setPosition({screen.DDW - controlInset, screen.DDH - controlInset});
    jumpButton_->alpha = jumpAlpha;
    jumpButton_->name = "jump";
    jumpButton_->onTouch([this](const Touch& touch) { return onJump(touch); });
    pad_ = genImageQDL(controls_, folder + "pad.png", static_cast<int>(padSize.x), static_cast<int>(padSize.y));
    pad_->setPosition({controlInset, screen.DDH - controlInset});
    pad_->alpha = padAlpha;
    pad_->name = "pad";
    pad_->onTouch([this](const Touch& touch) { return onDpad(touch); });
}

/// The arrows hold the pad down on their side, and Space or the up arrow jumps; not under a dialog or the pause.
void PlatformerScene::listenToKeys() {
    Input& input = context_.platform.input;
    const auto isHeldBack = [this] {
        const Input& input = context_.platform.input;
        return context_.GM.pausing || input.isBlocked() || input.isUnderModalLayer();
    };
    // Letting go is handled even under a dialog or the pause, otherwise the runner would keep
    // running afterwards. Only the arrow held last counts: with left down and then right pressed,
    // heldArrow_ is 1, and releasing left changes nothing.
    input.arrowHoldListeners.add(*this, [this, isHeldBack](std::string_view arrow, bool isDown) {
        const int direction = arrow == "left" ? -1 : arrow == "right" ? 1 : 0;
        if (direction != 0 && !isDown && heldArrow_ == direction)
            hold(0);
        else if (isDown && !isHeldBack()) {
            if (direction != 0)
                hold(direction);
            else if (arrow == "up")
                jump(runner_, motion_);
        }
    });
    input.keyListeners.add(*this, [this, isHeldBack](char key) {
        if (key == ' ' && !isHeldBack())
            jump(runner_, motion_);
    });
}

// heldArrow_ follows the keys alone. The pad writes accelX itself, so whichever of them acted last
// decides the direction.
void PlatformerScene::hold(int direction) {
    heldArrow_ = direction;
    runner_.accelX = direction * motion_.acceleration;
}

/// Only the side of the pad's middle line that the finger is on counts.
bool PlatformerScene::onDpad(const Touch& touch) {
    // Takes the focus so that the pad goes on getting this touch when the finger slides off it.
    if (touch.phase == TouchPhase::began)
        pad_->takeFocus(touch);
    if (touch.phase == TouchPhase::began || touch.phase == TouchPhase::moved) {
        // Sliding across the middle turns the runner without lifting the finger. Exactly on the
        // line neither branch applies and the last direction stays.
        if (touch.position.x < pad_->x)
            runner_.accelX = -motion_.acceleration;
        else if (touch.position.x > pad_->x)
            runner_.accelX = motion_.acceleration;
    } else {
        pad_->releaseFocus();
        runner_.accelX = 0;
    }
    return true;
}

// Jumps when the finger lands; holding or moving it doesn't jump again.
bool PlatformerScene::onJump(const Touch& touch) {
    if (touch.phase == TouchPhase::began) {
        jumpButton_->takeFocus(touch);
        jump(runner_, motion_);
    } else if (touch.phase == TouchPhase::ended || touch.phase == TouchPhase::cancelled) {
        jumpButton_->releaseFocus();
    }
    return true;
}

void PlatformerScene::platformerLoop() {
    // At 60 frames a second the animation and the zoom take turns; at 30 the zoom runs every frame.
    if (animTick_ == 1) {
        // animTick_ flips between 1 and 2, so the sequence is chosen on every second frame at
        // either rate.
        switchAnimation();
        animTick_ = 2;
    } else {
        if (motion_.frameFactor == 1)
            updateZoom(zoomTime);
        animTick_ = 1;
    }
    if (motion_.frameFactor > 1)
        updateZoom(0ms);

    // Steering comes first, so the probe below uses this frame's speed.
    steer(runner_, motion_);
    // The spot the feet would reach in this frame. With the runner at (100, 200), the foot offset
    // (0, 22) and a speed of (3, 4), it is (103, 226). Probing ahead lets the vertical move be
    // settled before the runner has passed the surface.
    const Vec2 probePoint = player_->position() + footOffset_ + Vec2{runner_.velX, runner_.velY};
    marker_->setPosition(probePoint);
    const Footing footing = probe_->check(probePoint, runner_);
    // Without a slope the runner keeps its last rotation.
    if (footing.slope)
        player_->rotation = *footing.slope;
    // The sideways speed is used as it is, while the vertical step comes from the footing.
    move(runner_.velX, verticalMove(footing, runner_));
}

void PlatformerScene::switchAnimation() {
    const std::string_view next = nextSequence(player_->sequence(), runner_, motion_);
    // Setting the running sequence again would restart it, so an unchanged one is left alone.
    if (next == player_->sequence())
        return;
    player_->setSequence(next);
    player_->play();
}

void PlatformerScene::updateZoom(Millis time) {
    // The new zoom is worked out from the previous one, so camZoom_ must hold the last value sent
    // to the camera.
    camZoom_ = nextZoom(camZoom_, runner_.velX, motion_);
    map_->camera().zoomTo(camZoom_, time);
}

void PlatformerScene::move(double dx, double dy) {
    player_->setPosition(player_->position() + Vec2{dx, dy});
    map_->update();
    // Adds up the steps instead of reading the runner's position, because the map wraps round and
    // the distance has to count its laps.
    travelled_ += dx;
    // Running back lowers travelled_ but not farthest_, so the number shown never falls.
    if (travelled_ > farthest_) {
        farthest_ = travelled_;
        distanceText_->setText(fmt::format("{}", static_cast<int>(farthest_ / pointsPerScore)));
    }
    // Counts downward steps only: moves of 5, -3 and 4 without ground add up to 9. Standing on a
    // surface sets it back to 0, so a long descent over several islands doesn't end the run.
    dropSinceGround_ = runner_.isGrounded ? 0 : dropSinceGround_ + std::max(dy, 0.0);
    if (dropSinceGround_ > map_->grid().levelSize().y && !context_.GM.pausing)
        endRun();
}

/// The runner has fallen through the whole height of the map: it has missed every surface.
void PlatformerScene::endRun() {
    // The frame loop can go on while the scene fades out, and move() would call this again; the
    // flag keeps the score, sound and transition to one each.
    if (hasEnded_)
        return;
    hasEnded_ = true;
    // The same formula as the distance text, so the result matches the number last shown.
    context_.globals.score = static_cast<int>(farthest_ / pointsPerScore);
    // Tells the game-over screen's isRecord() that a higher score is better.
    context_.globals.scoreorder = ScoreOrder::large;
    context_.log.logEvent("game_end", {{"score", std::to_string(context_.globals.score)}});
    context_.GM.taud.play("fall1");
    context_.GM.lvdone = true;
    context_.platform.scenes.gotoScene(context_.GM.scngov, {SceneEffect::fade, leavingTime});
}

// Saves on the way out, whether the run ended or the scene was left from the pause.
void PlatformerScene::destroy() {
    if (context_.GM.pausing) { // left paused: the next visit must not start held
        context_.GM.pausing = false;
        context_.platform.managed.resume();
    }
    context_.saveBox.save();
    services_.ads.removeBannerAd();
}

} // namespace qdl::platformer
