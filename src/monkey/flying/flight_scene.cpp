#include "monkey/flying/flight_scene.hpp"

#include "framework/context.hpp"
#include "framework/game_flow.hpp"
#include "framework/scene_ui/scene_ui.hpp"
#include "framework/ui/labels.hpp"
#include "framework/ui/theme.hpp"
#include "monkey/flying/flyer.hpp"
#include "monkey/flying/flying_pictures.hpp"
#include "monkey/flying/result_panel.hpp"
#include "monkey/flying/worlds.hpp"
#include "monkey/shared/play_ads.hpp"
#include "services/services.hpp"

#include <array>

namespace qdl {
namespace {

constexpr double flySpeed = 2.2;    ///< points a frame of the background, and the monkey's speed over 60
constexpr double tapImpulse = -300; ///< points a second, upward
constexpr double bodyRadius = 18;
constexpr double monkeyScreenX = 100; ///< where the play layer keeps the monkey
constexpr double startLead = 100;     ///< of the monkey right of the visible left edge, and of the first pair
constexpr double startRise = 30;      ///< of the monkey above the centre
constexpr double firstGap = 200;      ///< centre of the first pair's opening
constexpr int gapShift = 200;         ///< most change of the opening from one pair to the next
constexpr int pairsMade = 5;
constexpr double recycleBehind = 200; ///< of a pair's centre left of the monkey
constexpr double groundSink = 4;      ///< of the ground line below the ground strip's top
constexpr Vec2 tapPadSize{400, 600};
constexpr Millis readyFade = 500ms;
// The get-ready card stands under the waiting monkey and its title over it, so that the player sees the monkey dressed.
constexpr double readyCardDrop = 100; ///< of the card below the centre
constexpr double readyCardScale = 0.75;
constexpr double readyTitleRise = 90; ///< of the title above the centre
constexpr double readyTitleScale = 0.6;
constexpr int shakeFrames = 30;
constexpr int flashFrames = 5;
constexpr int shakeReach = 2;

// Tilt, in degrees a frame, and where it stops.
constexpr double riseTurn = 6;
constexpr double riseLimit = -25;
constexpr double fallTurn = 3.5;
constexpr double fallLimit = 90;
constexpr double fastFall = 120; ///< points a second

constexpr std::array<FlightRules, 4> difficulties{{
    {26, 200, 110, 1},
    {39, 180, 105, 1},
    {52, 160, 100, 1},
    {60, 150, 95, 2},
}};

constexpr double scoreSize = 20;

/// `difficulty` where it is one of the table's, else 1.
int knownDifficulty(int difficulty) {
    return difficulty >= 1 && difficulty <= std::ssize(difficulties) ? difficulty : 1;
}

} // namespace

const FlightRules& flightRules(int difficulty) {
    return difficulties[std::size_t(knownDifficulty(difficulty) - 1)];
}

double nextGapCentre(double last, int shift, double gapSize, double screenTop, double groundY) {
    const double centre = std::max(last + shift, gapSize - screenTop);
    return std::min(centre, groundY - gapSize);
}

FlightScene::FlightScene(const SceneEntry& entry, const Context& context, Services& services, FlyingRun& run)
    : Scene(entry), context_(context), services_(services), run_(run) {}

void FlightScene::create() {
    const Screen& screen = context_.platform.screen;
    enterScene(context_, SceneKind::gp);
    context_.log.logEvent("enter_gp");
    showPlayAds(context_, services_);

    difficulty_ = knownDifficulty(context_.GM.gpdfc);
    rules_ = flightRules(difficulty_);
    world_.emplace(context_.platform.physics, Vec2{0, rules_.gravity});
    world_->start();

    const int world = context_.GM.bgwld;
    background_ = newKYBG(context_, view(), world, flySpeed);
    playLayer_ = background_.middle;
    groundY_ = screen.DCH - worldLook(world).groundHeight + groundSink;
    makePairs();
    makeMonkey();
    makeHud();

    tapPad_ = view()->makeAt<Shape>(screen.centre(), rectOutline(tapPadSize), Color::black());
    tapPad_->toBack();
    // Taps reach the game when no button takes them; so does Space.
    context_.platform.input.touchListeners.add(*this, [this](const Touch& touch) { onTap(touch); });
    context_.platform.enterFrame.add(tapPad_, [this] { stepFlight(); });
    ui_ = newUI(context_, view());
    ui_->toFront();
}

void FlightScene::makePairs() {
    const Screen& screen = context_.platform.screen;
    for (int index = 0; index < pairsMade; ++index)
        pairs_.push_back(std::make_unique<ColumnPair>(context_, playLayer_, *world_, context_.GM.bgwld, rules_.gapSize,
                                                      columnPool_));
    ColumnPair* first = *columnPool_.take();
    first->activate(screen.DR + startLead, firstGap);
    frontPair_ = lastPair_ = first;
}

void FlightScene::makeMonkey() {
    const Screen& screen = context_.platform.screen;
    monkey_ = newKYChr(context_, playLayer_, run_, [this] { return monkeyBody_.velocity(); });
    monkey_->name = "monkey";
    monkey_->setPosition({screen.DL + startLead, screen.DCY - startRise});
    monkeyBody_ =
        world_->addBody(monkey_, {.shape = Circle{bodyRadius}, .bounce = 0, .isSensor = true, .gravityScale = 0});
    monkeyBody_.onCollision(*this, [this](const Collision& collision) {
        if (collision.phase == CollisionPhase::began)
            isDead_ = true;
    });
    context_.platform.enterFrame.add(monkey_, [this] { stepMonkey(); });
}

void FlightScene::makeHud() {
    const Screen& screen = context_.platform.screen;
    scoreText_ = genLabel(view(), "0", {screen.DCX, screen.DT + 64}, {.font = context_.GM.fntgp, .size = scoreSize});
    readyFrame_ = genImageQDL(context_, view(), fly::readyFrame,
                              {.at = {screen.DCX, screen.DCY + readyCardDrop}, .scale = readyCardScale});
    readyTitle_ = genTitle(context_, view(), title::getready, {screen.DCX, screen.DCY - readyTitleRise});
    readyTitle_->setScale(readyTitleScale);
}

void FlightScene::onTap(const Touch& touch) {
    if (touch.phase != TouchPhase::began || context_.GM.pausing || isDead_)
        return;
    if (!context_.GM.playing) {
        context_.GM.playing = true;
        services_.ads.removeBannerAd(AdProvider::qdlcp);
    }
    context_.GM.taud.playAny("jump");
    const Vec2 velocity = monkeyBody_.velocity();
    monkeyBody_.setVelocity({velocity.x, tapImpulse});
    if (readyFrame_) {
        for (const Handle<Sprite>& ready : {readyFrame_, readyTitle_})
            context_.platform.managed.to(ready,
                                         {.time = readyFade, .alpha = 0, .onComplete = [ready] { ready->remove(); }});
        readyFrame_ = {};
        readyTitle_ = {};
        monkeyBody_.setGravityScale(1);
        monkeyBody_.setVelocity({flySpeed * framesPerSecond, tapImpulse});
        context_.log.logEvent("gameStart_KY");
    }
}

void FlightScene::stepMonkey() {
    const Screen& screen = context_.platform.screen;
    const Vec2 velocity = monkeyBody_.velocity();
    if (velocity.y < 0) {
        if (monkey_->rotation - riseTurn >= riseLimit)
            monkey_->rotation -= riseTurn;
    } else if (velocity.y > fastFall) {
        if (monkey_->rotation + fallTurn <= fallLimit)
            monkey_->rotation += fallTurn;
    }
    if (monkey_->y + bodyRadius > groundY_) {
        monkey_->y = groundY_ - bodyRadius;
        isDead_ = true;
    } else if (monkey_->y - bodyRadius < screen.DT) {
        monkey_->y = screen.DT + bodyRadius; // the sky holds the monkey; only the ground and columns end the run
    }
    if (isDead_ && !background_.drift->paused)
        startCrash();
    else if (isDead_ && shakeTime_ < shakeFrames)
        stepShake();
    playLayer_->x = monkeyScreenX - monkey_->x;
}

void FlightScene::startCrash() {
    const Screen& screen = context_.platform.screen;
    context_.log.logEvent("game_end", {{"score", std::to_string(flyScore_)}});
    const std::string fall = context_.GM.taud.variant("fall");
    context_.platform.audio.play(context_.GM.taud[context_.GM.taud.variant("hit")],
                                 {.owner = *this, .onComplete = [&taud = context_.GM.taud, fall] { taud.play(fall); }});
    monkeyBody_.setVelocity({0, 200});
    background_.drift->paused = true;
    lightning_ = view()->makeAt<Shape>(screen.centre(), rectOutline({screen.DDW, screen.DDH}), Color::white());
    groupY_ = view()->y;
}

void FlightScene::stepShake() {
    ++shakeTime_;
    if (shakeTime_ % 2 == 0)
        view()->y = groupY_ + context_.platform.cosmetic.whole(-shakeReach, shakeReach);
    if (shakeTime_ > flashFrames && lightning_) {
        lightning_->remove();
        lightning_ = {};
        openResultPanel(context_, services_, run_, view(), flyScore_, difficulty_);
        ui_->toFront(); // a pause menu that a tap or a suspend opened in the crash lies over the panel
    }
}

void FlightScene::stepFlight() {
    if (background_.drift->paused || context_.GM.pausing) {
        scoreText_->setText("");
        return;
    }
    scoreText_->setText(std::to_string(flyScore_));
    context_.GM.txtpas = std::to_string(flyScore_);
    placePair();
    scoreOrRecycle();
}

void FlightScene::placePair() {
    const Screen& screen = context_.platform.screen;
    if (lastPair_->x() >= monkey_->x + screen.DR - startLead || columnPool_.isEmpty())
        return;
    ColumnPair* next = *columnPool_.take();
    const int shift = context_.platform.random.whole(-gapShift, gapShift);
    const double centre = nextGapCentre(lastPair_->currPosY, shift, rules_.gapSize, screen.OY, groundY_);
    next->activate(lastPair_->x() + rules_.pairSpacing, centre);
    lastPair_->nextPair = next;
    lastPair_ = next;
}

void FlightScene::scoreOrRecycle() {
    if (!frontPair_->hasGivenPoint && frontPair_->x() < monkey_->x) {
        context_.GM.taud.play("score");
        frontPair_->hasGivenPoint = true;
        flyScore_ += rules_.pairPoints;
    } else if (frontPair_->x() < monkey_->x - recycleBehind && frontPair_->nextPair) {
        ColumnPair* passed = frontPair_;
        frontPair_ = passed->nextPair;
        passed->nextPair = nullptr;
        passed->deactivate();
    }
}

void FlightScene::destroy() {
    services_.ads.removeBannerAd(AdProvider::qdlcp);
    services_.ads.removeBannerAd();
    context_.GM.playing = false;
    if (context_.GM.pausing) { // left from the pause menu, or while its countdown ran: the next flight must hear taps
        context_.GM.pausing = false;
        context_.platform.managed.resume();
        context_.platform.physics.resume();
    }
    context_.saveBox.save();
    world_->stop();
    removeUI(context_);
}

} // namespace qdl
