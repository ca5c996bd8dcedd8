/*
 * Runs one round in which a finger pulls a sword joined to a tethered fighter while an enemy homes
 * in. The arena group is built first because it holds the other pictures, then the player, then
 * the enemy, whose homing reads the fighter's position. Touches on the background become targets
 * for a drag joint on the sword; contacts of the enemy's body lead to a cut or to the end of the
 * run. `inPlay_` stops further homing legs and enemies, and removal waits for a short timer,
 * outside the contact report.
 */
#include "monkey/swipe/swipe_scene.hpp"

#include "framework/context.hpp"
#include "framework/game_flow.hpp"
#include "framework/ui/effects.hpp"
#include "framework/ui/images.hpp"
#include "framework/ui/labels.hpp"
#include "monkey/swipe/swipe_backdrop.hpp"
#include "monkey/swipe/swipe_pictures.hpp"
#include "monkey/swipe/swipe_tuning.hpp"

#include <fmt/format.h>

namespace qdl {
namespace {

using swipe::tuning;

constexpr Vec2 scoreAt{30, 30};
const TextStyle scoreStyle{.size = 28, .color = Color::hex(0xfff3c4), .emboss = Color::hex(0x2f2446)};
constexpr Color enemyTint = Color::hex(0xff5a50);
constexpr double enemyTurn = 180; ///< it comes head first, from above

/// Whether the enemy has been cut or has struck: later contacts of the same step are its last and do nothing.
struct EnemyMark {
    bool isSpent = false;
};

} // namespace

SwipeScene::SwipeScene(const SceneEntry& entry, const Context& context)
    : Scene(entry), context_(context), world_(context.platform.physics, {0, 0}) {
    world_.start();
    world_.showOutlines(context.build.debug.DEBUG_PhysicsOutlines);
}

void SwipeScene::create() {
    enterScene(context_, SceneKind::gp);
    context_.log.logEvent("enter_gp");
    buildArena();
    buildPlayer();
    spawnEnemy();
}

void SwipeScene::buildArena() {
    arena_ = view()->make<Group>();
    const auto background = newKbisBG(context_, arena_);
    background->onTouch([this](const Touch& touch) { return onSwipe(touch); });
    background_ = background;
    scoreText_ = genLabel(arena_, "0", scoreAt, scoreStyle);
}

void SwipeScene::buildPlayer() {
    const Vec2 centre = context_.platform.screen.centre();
    const auto fighter =
        genImageQDL(arena_, std::string(swipe::fighter), int(tuning.fighterSize.x), int(tuning.fighterSize.y));
    fighter->name = "fighter";
    fighter->setPosition(centre + tuning.fighterAt);
    fighterNode_ = fighter;
    fighter_ = world_.addBody(fighter, {.shape = Circle{tuning.fighterRadius},
                                        .density = tuning.fighterDensity,
                                        .linearDamping = tuning.fighterLinearDamping,
                                        .angularDamping = tuning.fighterAngularDamping});

    const int handShown = int(2 * tuning.handShownRadius);
    const auto hand = genImageQDL(arena_, std::string(swipe::fist), handShown, handShown);
    hand->setPosition(centre + tuning.handAt);
    hand_ = world_.addBody(hand, {.shape = Circle{tuning.handRadius},
                                  .density = tuning.handDensity,
                                  .angularDamping = tuning.handAngularDamping});
    // The pivot is the hand's own centre, so the hand turns on the spot and carries the sword
    // round.
    handWeld_ = world_.addWeldJoint(fighter_, hand_, centre + tuning.handAt, tuning.handWeld);

    const auto sword =
        genImageQDL(arena_, std::string(swipe::sword), int(tuning.swordShown.x), int(tuning.swordShown.y));
    sword->name = "sword";
    sword->setPosition(centre + tuning.swordAt);
    swordNode_ = sword;
    sword_ = world_.addBody(sword, {.shape = Box{tuning.swordBox}, .density = tuning.swordDensity});
    // The sword's middle is at y 30 and its box is 100 high, so its lower end lies at 30 + 50 =
    // 80, which is the y of `swordHilt`. Change these three together.
    swordWeld_ = world_.addWeldJoint(hand_, sword_, centre + tuning.swordHilt);

    const int anchorShown = int(2 * tuning.anchorRadius);
    const auto anchor = genImageQDL(arena_, std::string(swipe::stake), anchorShown, anchorShown);
    anchor->setPosition(centre + tuning.anchorAt);
    // As a sensor the anchor pushes nothing away, so the fighter can hang close to it.
    anchor_ = world_.addBody(anchor, {.kind = BodyKind::fixed, .shape = Circle{tuning.anchorRadius}, .isSensor = true});
    // The tether runs from y 150 to y 115, so its ends start 35 points apart.
    playerAnchorJoint_ = world_.addDistanceJoint(anchor_, fighter_, centre + tuning.anchorAt,
                                                 centre + tuning.tetherPoint, tuning.tether);
    const Spring spring = playerAnchorJoint_.spring();
    context_.platform.console.print("tether length {} frequency {} damping ratio {}", playerAnchorJoint_.length(),
                                    spring.frequency, spring.dampingRatio);
}

void SwipeScene::spawnEnemy() {
    const Screen& screen = context_.platform.screen;
    // The enemy starts half a screen height above y 0, at a random x across the screen's width.
    newEnemy(Vec2{double(context_.platform.random.whole(0, int(screen.DCW))), -screen.DCH / 2});
}

void SwipeScene::newEnemy(Vec2 at) {
    if (!inPlay_)
        return;
    const auto enemy =
        genImageQDL(arena_, std::string(swipe::fighter), int(tuning.enemyShown.x), int(tuning.enemyShown.y));
    enemy->name = "enemy";
    enemy->setPosition(at);
    enemy->rotation = enemyTurn;
    enemy->fill = enemyTint;
    const Vec2 topLeft = tuning.enemyTopLeft;
    const Vec2 bottomRight = tuning.enemyBottomRight;
    // The corners are (-15, -5), (15, -5), (15, 10) and (-15, 10): a box of 30 by 15, smaller than
    // the 50 by 34 picture, so the pictures may overlap a little before a contact counts. As a
    // sensor it reports touches without shoving the fighter or the sword.
    const Body body = world_.addBody(
        enemy, {.shape = Polygon{{topLeft, {bottomRight.x, topLeft.y}, bottomRight, {topLeft.x, bottomRight.y}}},
                .density = tuning.enemyDensity,
                .isSensor = true});
    homeEnemy(enemy);
    // The timer and the move belong to the enemy: they end with it.
    context_.platform.managed.after(enemy, tuning.enemyLife, [enemy] { enemy->remove(); });
    // The listener's own captures are const, so the flag lives behind a shared pointer, which
    // lasts as long as the listener does.
    auto mark = std::make_shared<EnemyMark>();
    body.onCollision(enemy, [this, enemy, mark](const Collision& collision) {
        if (collision.phase != CollisionPhase::began || mark->isSpent)
            return;
        // Touching the hand or the anchor does not spend the enemy, so it can pass over them and
        // still be cut or strike.
        if (collision.other == sword_ || collision.other == fighter_)
            mark->isSpent = true;
        onEnemyHit(enemy, collision);
    });
}

void SwipeScene::homeEnemy(const Handle<Sprite>& enemy) {
    // Also reached from the end of a leg, when the run may be over or the fighter's picture gone.
    if (!inPlay_ || !enemy || !fighterNode_)
        return;
    // Each leg aims at where the fighter stands when the leg starts, and its end starts the next.
    // Legs begin at 0, 5, 10 and 15 seconds; the life of 19.5 seconds runs out during the fourth.
    context_.platform.managed.to(
        enemy, {.time = tuning.homingLeg, .x = fighterNode_->x, .y = fighterNode_->y, .onComplete = [this, enemy] {
                    homeEnemy(enemy);
                }});
}

void SwipeScene::onEnemyHit(const Handle<Sprite>& enemy, const Collision& collision) {
    // The timer hangs on the scene's view, not on the enemy. By the time it fires, the enemy may
    // already have gone with its own life timer or with the arena, hence the test of the handle.
    const auto removeLater = [this, enemy] {
        context_.platform.managed.after(view(), tuning.removalDelay, [enemy] {
            if (enemy)
                enemy->remove();
        });
    };
    if (collision.other == sword_) {
        removeLater();
        showCut(*enemy);
        context_.log.logEvent("game_cut");
        scoreText_->setText(fmt::format("{}", ++cuts_));
        buttonFX(context_.platform.managed, scoreText_, ButtonEffect::expand);
        Random& chance = context_.platform.cosmetic;
        // A draw of 6 plays steel and a draw of 5 a grunt from "ugh1" to "ugh4", which leaves
        // "ugh5" to the lost run. The draws come from `cosmetic`, not from the `random` that
        // places the enemy.
        if (chance.upTo(tuning.cutOdds) > tuning.cutGruntsAbove)
            playSound(fmt::format("sword{}", chance.upTo(swipe::swordSounds)));
        else
            playSound(fmt::format("ugh{}", chance.upTo(tuning.cutGrunts)));
    } else if (collision.other == fighter_) {
        removeLater();
        context_.platform.managed.after(view(), tuning.removalDelay, [this] { removeArena(); });
        // The listener is dropped before the bodies go, so that no later swipe pulls at a sword
        // about to be removed.
        if (background_)
            background_->onTouch({});
        playSound(fmt::format("ugh{}", swipe::gruntSounds));
        // The current homing leg runs on until the enemy is removed, but `homeEnemy` starts no
        // other.
        inPlay_ = false;
        context_.log.logEvent("game_over");
        crossFadeTo(context_, context_.GM.scngov, tuning.toGameOver);
    }
}

// Takes the pose from the enemy while its picture still exists, and builds separate pictures
// without bodies, so the remains cannot touch anything.
void SwipeScene::showCut(const Sprite& enemy) {
    Timeline& timeline = context_.platform.managed;
    const auto remains =
        genImageQDL(arena_, std::string(swipe::fighter), int(tuning.enemyShown.x), int(tuning.enemyShown.y));
    remains->name = "cut";
    remains->setPosition(enemy.position());
    remains->rotation = enemy.rotation;
    remains->fill = enemyTint;
    const Vec2 gone = enemy.position() + tuning.cutFlight;
    // An enemy cut at y 200 and turned by 180 degrees ends at y 164 and 250 degrees.
    timeline.to(remains, {.time = tuning.cutFade,
                          .easing = Easing::outQuad,
                          .x = gone.x,
                          .y = gone.y,
                          .alpha = 0,
                          .xScale = tuning.cutSquash.x,
                          .yScale = tuning.cutSquash.y,
                          .rotation = enemy.rotation + tuning.cutSpin,
                          .onComplete = [remains] { remains->remove(); }});

    // The flash lies at the sword's present angle, grows from 96 to 172.8 points long and is gone
    // after 210 ms, half the time of the remains.
    const auto slash = arena_->makeAt<Shape>(enemy.position(), rectOutline(tuning.slashSize), Color::white());
    slash->rotation = swordNode_ ? swordNode_->rotation : 0;
    timeline.to(slash, {.time = tuning.cutFade / 2, .alpha = 0, .xScale = tuning.slashStretch, .onComplete = [slash] {
                            slash->remove();
                        }});
}

bool SwipeScene::onSwipe(const Touch& touch) {
    switch (touch.phase) {
    case TouchPhase::began:
        if (!sword_)
            break;
        // A new touch takes over from an earlier one: its joint goes first, so that only one pulls
        // at the sword.
        tempJoint_.remove();
        // The joint starts at the sword's own position, not under the finger, so a swipe may begin
        // anywhere on the background and the sword does not jump to it.
        tempJoint_ = world_.addTouchJoint(sword_, swordNode_->position(), {.maxForce = tuning.dragMaxForce});
        lastMove_ = touch.position;
        break;
    case TouchPhase::moved: {
        // A finger that began before the scene could hear it, or the second of two, moves no joint.
        if (!tempJoint_ || !lastMove_)
            break;
        // Only the motion since the last event counts. A move of 3 points to the right sets the
        // target 3 * 40 = 120 points to the right of the sword.
        const Vec2 motion = touch.position - *lastMove_;
        lastMove_ = touch.position;
        tempJoint_.setTarget(swordNode_->position() + motion * tuning.dragLead);
        break;
    }
    case TouchPhase::ended:
        tempJoint_.remove();
        // An empty joint makes later moves do nothing until a new touch begins.
        tempJoint_ = {};
        break;
    case TouchPhase::cancelled: break;
    }
    return true;
}

void SwipeScene::removeArena() {
    // Joints first, then the bodies that they hold, which end with their pictures.
    for (Joint* joint : {&tempJoint_, &playerAnchorJoint_, &swordWeld_, &handWeld_}) {
        // Emptying the members as well lets the tests in `onSwipe` see that there is nothing left
        // to pull.
        joint->remove();
        *joint = {};
    }
    arena_->remove();
    fighter_ = hand_ = sword_ = anchor_ = {};
}

void SwipeScene::playSound(const std::string& name) const {
    Audio& audio = context_.platform.audio;
    // The volume is set after the start because the channel is known only then; a sound that did
    // not start has none to set.
    if (const auto channel = audio.play({std::string(swipe::soundFolder) + name + ".mp3"}))
        audio.setVolume(*channel, tuning.soundVolume);
}

} // namespace qdl
