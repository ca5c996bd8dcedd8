/*
 * Plays one climbing run, from the intro to the fade into the game-over scene. Touches and keys
 * both reach onTileTouched(), which either climbs or falls, while frame listeners move the wall,
 * the clock and the particles. The first touch sets isStarted_, stepField() then lets the clock
 * run, and endRun() stores the score in the shared run_. The ending goes one way, from running to
 * ended to animating: endRun() makes the first step, tickClock() the second, and stepField() plays
 * the animation and leaves.
 */
#include "monkey/climbing/climb_scene.hpp"

#include "framework/context.hpp"
#include "framework/game_flow.hpp"
#include "framework/scene_ui/scene_ui.hpp"
#include "framework/ui/button.hpp"
#include "framework/ui/labels.hpp"
#include "framework/ui/theme.hpp"
#include "monkey/climbing/backdrop.hpp"
#include "monkey/climbing/climb_particles.hpp"
#include "monkey/climbing/climb_pictures.hpp"
#include "monkey/shared/play_ads.hpp"
#include "services/ads/promotion_button.hpp"
#include "services/services.hpp"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace qdl {
namespace {

// Climbers are made once and reused: a climb takes one out, and the wall's recycling puts it back.
constexpr int poolSize = 20;
constexpr double outOfSight = 1000; ///< above its row, where a spare climber waits
constexpr double endFrames = 90;
constexpr double hopLift = 80;     ///< of the burst above a climb's touch, when a climber pops in
constexpr double fallenDrop = 120; ///< of the fallen climber below the middle of the visible height
constexpr double bannerRise = 50;  ///< of the Relay banner above the centre
constexpr std::string_view emitter = "E1";

const TextStyle clockStyle{.font = Font::game, .size = 40, .emboss = Color::hex(0x2f2446)};
const TextStyle counterStyle{
    .font = Font::game, .size = 26, .color = Color::hex(0xffe06a), .emboss = Color::hex(0x2f2446)};
const TextStyle bannerStyle{
    .font = Font::game, .size = 38, .color = Color::hex(0xffe06a), .emboss = Color::hex(0x2f2446)};

/// Floors to hundredths and prints two decimals: 7 s as "7.00".
std::string clockFace(double seconds) {
    // Floored before printing, because the format alone would round: 7.129 shows as 7.12, not
    // 7.13.
    return fmt::format("{:.2f}", std::floor(seconds * 100) / 100);
}

} // namespace

// The rules are looked up here, so the menu must have set activeMode before this scene is made.
ClimbScene::ClimbScene(const SceneEntry& entry, const Context& context, Services& services, ClimbRun& run)
    : Scene(entry), context_(context), services_(services), run_(run), rules_(rulesOf(run.activeMode)),
      particles_(context.platform.cosmetic) {}

void ClimbScene::create() {
    enterScene(context_, SceneKind::gp);
    context_.log.logEvent("enter_gp");
    showPlayAds(context_, services_);
    newKfarBG(context_, view());
    // Clears the score of the run before, which would otherwise remain in the shared run_.
    run_.finalScore.reset();
    clock_ = rules_.startClock;

    field_ = view()->make<Group>();
    wall_.emplace(context_, field_, TileWall::Skins{run_.tileO, run_.tileX}, rules_.isRace,
                  TileWall::Hooks{.onTouch = [this](int column, Vec2 at) { onTileTouched(column, at); },
                                  .onRecycle =
                                      [this](const Handle<Sprite>& climber) {
                                          // A climber may still be hopping or fading. Its
                                          // transitions must end before it goes back to the pool,
                                          // or they would go on moving it in its next row.
                                          context_.platform.managed.cancelTransitions(climber);
                                          climber->isVisible = false;
                                          climberPool_.putBack(climber);
                                      }});
    context_.platform.enterFrame.add(*this, [this] { wall_->recycleBottom(); });
    makeClimbers();
    // Kept apart from field_, so that the clock stays in place while the field scrolls or slides
    // away.
    hud_ = view()->make<Group>();
    buildClock();
    // Lies in the view and not in field_, as the two move in opposite directions after a slip.
    fallen_ = genImageQDL(context_, view(), climb::ofSkin(climb::falling, run_.chr));
    fallen_->isVisible = false;
    context_.platform.enterFrame.add(*this, [this] { stepField(); });
    startParticles();
    newUI(context_, view());
    showModeIntro();

    context_.platform.input.keyListeners.add(*this, [this](char key) {
        const Input& input = context_.platform.input;
        // Keys stand for touches, so they wait, as touches do, for the intro, a pause or a change of scene.
        if (!context_.GM.playing || context_.GM.pausing || input.isBlocked() || input.isUnderModalLayer())
            return;
        static constexpr std::array<std::string_view, 4> columnKeys{"1d", "2f", "3j", "4k"};
        for (int column = 1; column <= 4; ++column)
            if (columnKeys[static_cast<std::size_t>(column - 1)].find(key) != std::string_view::npos)
                onTileTouched(column, wall_->current().tile(column)->contentBounds().centre());
    });
}

void ClimbScene::makeClimbers() {
    for (int index = 0; index < poolSize; ++index) {
        // Picks one of the three climbing cells at random; pose and tilt stay with the sprite each
        // time it is reused.
        const int pose = context_.platform.cosmetic.whole(0, 2);
        const auto climber = genImageQDL(context_, field_, climb::ofSkin(climb::climbing, run_.chr).plus(pose));
        climber->rotation = context_.platform.cosmetic.whole(-20, 20);
        climber->isVisible = false;
        climberPool_.putBack(climber);
    }
}

void ClimbScene::buildClock() {
    const Screen& screen = context_.platform.screen;
    // Shows the starting value until the first touch, as tickClock() does nothing before it.
    clockText_ = genLabel(hud_, fmt::format("{}", rules_.startClock), {screen.DCX, screen.DT + 30}, clockStyle);
    counterText_ = genLabel(hud_, "0", {screen.DCX, screen.DT + 66}, counterStyle);
    context_.platform.enterFrame.add(*this, [this] { tickClock(); });
    if (rules_.bonus.every > 0) {
        bonusBanner_ = genLabel(hud_, "Bonus Time", {screen.DL - 120, screen.DCY - bannerRise}, bannerStyle);
        bonusBanner_->isVisible = false;
    }
    if (rules_.saysTimeUp) {
        // Made in this case only, so tickClock() checks timeUp_ before it shows it.
        timeUp_ = genLabel(hud_, "Time Up!", screen.centre(),
                           {.font = Font::game, .size = 54, .color = Color::hex(0xff6f7d), .emboss = Color::white()});
        timeUp_->isVisible = false;
    }
}

void ClimbScene::startParticles() {
    genKfarParticle(particles_, context_.GM, run_.tileO);
    // Plain tiles use types 5 to 8, so that equal skins do not clash: skin 2 gives "prtc2" for
    // climbable tiles and "prtc6" for plain ones.
    genKfarParticle(particles_, context_.GM, run_.tileX + 4);
    particles_.createEmitter(std::string(emitter), view())->setPosition(context_.platform.screen.centre());
    particles_.attach(std::string(emitter), fmt::format("prtc{}", run_.tileO),
                      {.rate = 8, .duration = 300ms, .delay = 100ms});
    context_.platform.enterFrame.add(*this, [this] { particles_.update(); });
}

void ClimbScene::showModeIntro() {
    const Screen& screen = context_.platform.screen;
    const auto layer = genModalLayer(context_, view());
    genLabel(layer, std::string(rules_.name), {screen.DCX, screen.DCY - 110},
             {.font = Font::game, .size = 50, .color = Color::hex(0xffe06a), .emboss = Color::hex(0x2f2446)});
    genFittedLabel(layer, std::string(rules_.ruleLine), Rect::around({screen.DCX, screen.DCY - 40}, {280, 60}),
                   {.size = 22, .emboss = Color::hex(0x2f2446)});
    const double row = screen.DCY + 60;
    genButtonQDL(context_, layer, theme::play, {.name = "play", .at = {screen.DCX, row}, .touchEnded = [this, layer] {
                                                    layer->remove();
                                                    // From here the key listener acts as well; until
                                                    // then it returns early.
                                                    context_.GM.playing = true;
                                                    services_.ads.removeBannerAd(AdProvider::qdlcp);
                                                }});
    genButtonQDL(context_, layer, theme::back,
                 {.name = "menu", .at = {screen.DL + 50, row}, .scale = 0.85, .touchEnded = [this] {
                      services_.ads.removeBannerAd(AdProvider::qdlcp);
                      goToMenu(context_);
                  }});
    constexpr double iconScale = 0.7;
    services_.ads.showIconAds(layer, {screen.DR - iconAdInset(iconScale), row}, iconScale);
}

void ClimbScene::onTileTouched(int column, Vec2 at) {
    // Drops touches after the run has ended, so a run cannot end twice by touch, and those that
    // come before the wall is ready.
    if (ending_ != Ending::running || !wall_->isReady())
        return;
    // A slip counts as a start too. The clock has to run for tickClock() to bring on the end
    // animation.
    isStarted_ = true;
    double lift = 0;
    if (wall_->isClimbable(column)) {
        // Asked before climb(), which may take the last climber and leave the pool empty.
        lift = climberPool_.isEmpty() ? 0 : hopLift;
        climb(column);
    } else {
        fall(column);
    }
    const auto burst = particles_.emitter(std::string(emitter));
    burst->setPosition({at.x, at.y + lift}); // where the touched tile is headed
    burst->start(true);
}

void ClimbScene::climb(int column) {
    context_.GM.taud.playAny("jump");
    // Counted first, as the bonus and the reset below use the new number: in Relay the 25th climb
    // itself adds 5 seconds.
    ++tiles_;
    if (rules_.bonus.every > 0 && tiles_ % rules_.bonus.every == 0) {
        clock_ += rules_.bonus.seconds;
        showBonusBanner();
    }
    // In Zen the first climb sets the clock to 0.5 - 0.004 = 0.496 seconds and the 50th to 0.3.
    if (rules_.reset.seconds > 0)
        clock_ = rules_.reset.seconds - rules_.reset.shrink * tiles_;
    // Uses the row that was touched, so it comes before the wall climbs.
    activateClimber(wall_->current().tile(column)->position());
    wall_->climb();
    if (wall_->reachedFinish()) {
        isSuccess_ = true;
        // Cut to hundredths in the same way as the clock's text: 7.129 scores 7.12.
        endRun(std::floor(clock_ * 100) / 100);
    }
}

void ClimbScene::fall(int column) {
    context_.GM.taud.play(fmt::format("break{}", run_.tileX));
    context_.GM.taud.playAny("fall");
    const Handle<Sprite>& tile = wall_->current().tile(column);
    wall_->show(*tile, column, TileLook::broken);
    const Screen& screen = context_.platform.screen;
    fallen_->setPosition({tile->contentBounds().centre().x, screen.DDH / 2 + fallenDrop});
    fallen_->isVisible = true;
    fallen_->toFront();
    const auto burst = particles_.emitter(std::string(emitter));
    // Removes the debris of climbable tiles, so that the burst onTileTouched() starts after this
    // shows the plain tile's alone.
    burst->detachAll();
    particles_.attach(std::string(emitter), fmt::format("prtc{}", run_.tileX + 4),
                      {.rate = 32, .duration = 300ms, .delay = 100ms});
    // A slip in a race leaves no score; in the other modes the tiles climbed so far count.
    endRun(rules_.isRace ? std::nullopt : std::optional<double>(tiles_));
}

void ClimbScene::activateClimber(Vec2 target) {
    // With the pool empty the climb still counts, only no climber appears.
    const auto taken = climberPool_.take();
    if (!taken)
        return;
    const Handle<Sprite>& climber = *taken;
    WallRow& row = wall_->current();
    // Inside the row's group the climber scrolls with it, and the row keeps the handle for its
    // recycling.
    row.group->insert(climber);
    row.climber = climber;
    const double mirror = context_.platform.cosmetic.oneIn(2) ? -1 : 1;
    // Starts where the last finished hop landed, or on the target itself for the first. A hop
    // takes 250 ms to land, so a quicker climb starts from an older spot.
    climber->setPosition(hopStart_.value_or(target));
    climber->isVisible = true;
    climber->alpha = 1;
    climber->xScale = 2 * mirror;
    climber->yScale = 3;
    Timeline& timeline = context_.platform.managed;
    // The end scale keeps the sign of mirror; plain 1 would turn a mirrored climber round on its
    // way.
    timeline.to(climber, {.time = 200ms, .xScale = mirror, .yScale = 1});
    timeline.to(climber, {.time = 150ms, .delay = 100ms, .x = target.x, .y = target.y, .onComplete = [this, target] {
                              hopStart_ = target;
                          }});
    timeline.to(climber, {.time = 100ms, .delay = 500ms, .alpha = 0.75});
}

void ClimbScene::showBonusBanner() {
    const Screen& screen = context_.platform.screen;
    bonusBanner_->x = screen.DL - 120;
    bonusBanner_->alpha = 0;
    bonusBanner_->isVisible = true;
    Timeline& timeline = context_.platform.managed;
    // Stops an earlier banner that is still moving, whose onComplete would hide this one.
    timeline.cancelTransitions(bonusBanner_);
    timeline.to(bonusBanner_, {.time = 400ms, .x = screen.DCX, .alpha = 1});
    // The banner is in place after 400 ms, rests for 100 ms and is gone at 900 ms.
    timeline.to(
        bonusBanner_,
        {.time = 400ms, .delay = 500ms, .x = screen.DR + 120, .alpha = 0, .onComplete = [banner = bonusBanner_] {
             banner->isVisible = false;
         }});
}

void ClimbScene::tickClock() {
    // An ended run still passes once, which shows the last count of tiles and moves the ending on
    // below.
    if (!isClockRunning_ || ending_ == Ending::animating)
        return;
    if (!isClockDone_) {
        // FPS weighs the step by the frame's length: at 2, the clock moves by two frames' worth. A
        // pause makes it 0.
        const double factor = context_.GM.pausing ? 0 : context_.clock.FPS;
        counterText_->setText(std::to_string(tiles_));
        clock_ += rules_.clockRate * factor / framesPerSecond;
        // Tested as shown, so the run ends when the text would read 0.00: 0.009 seconds left is
        // already 0.
        const double shown = std::floor(clock_ * 100) / 100;
        clockText_->setText(clockFace(clock_));
        if (rules_.clockRate < 0 && shown <= 0) {
            if (timeUp_)
                timeUp_->isVisible = true;
            context_.GM.taud.play("ring");
            clockText_->setText("0.00");
            isClockDone_ = true;
            // A slip may have ended the run since the last frame; its score then stands and
            // endRun() is not called again.
            if (ending_ == Ending::running)
                endRun(tiles_);
        }
    }
    if (ending_ == Ending::ended)
        ending_ = Ending::animating;
}

void ClimbScene::stepField() {
    // Done whatever the ending is, so that a run lost on its very first touch still gets its clock
    // and leaves.
    if (isStarted_ && !isClockRunning_)
        isClockRunning_ = true;
    if (ending_ == Ending::running)
        wall_->scroll(context_.clock.FPS);
    else if (ending_ == Ending::animating)
        stepEndAnimation();
}

void ClimbScene::endRun(std::optional<double> score) {
    context_.log.logEvent("game_end", {{"tiles", std::to_string(tiles_)}});
    run_.finalScore = score;
    ending_ = Ending::ended;
    context_.GM.lvdone = true; // hides the pause button for the end animation
}

void ClimbScene::stepEndAnimation() {
    endTime_ += context_.clock.FPS;
    // A finished race holds still. After a slip or at time up the field moves up and the fallen
    // climber down, unseen if nobody fell.
    if (!isSuccess_) {
        field_->y -= 1;
        fallen_->y += 2;
    }
    // This step runs on during the fade, so hasLeft_ keeps the scene change to a single call. With
    // FPS at 1 it comes after 90 frames, at 2 after 45.
    if (endTime_ >= endFrames && !hasLeft_) {
        hasLeft_ = true;
        context_.platform.scenes.gotoScene(context_.GM.scngov, {SceneEffect::fade, leavingTime});
    }
}

void ClimbScene::destroy() {
    context_.GM.playing = false;
    if (context_.GM.pausing) { // left paused: the next run's clock must not stand
        context_.GM.pausing = false;
        context_.platform.managed.resume();
    }
    // Also writes out the skins picked in the menu, whose buttons only change the fields of
    // saveBox.
    context_.saveBox.save();
    services_.ads.removeBannerAd();
    particles_.cleanUp();
}

} // namespace qdl
