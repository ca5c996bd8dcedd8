/*
 * Puts four monkeys on the map and acts out what they do in a wave. The constructor makes the
 * actors, and the handles to them serve all later calls. Of their places only the guard's changes
 * here: announceWave ends by sending it to a newly rolled row, and guardReaches measures from
 * wherever it is. slash doesn't test the reach itself, so guardReaches has to be asked first. The
 * guard's dash and the shot at a bomb sheep share one trail effect, showStreak.
 */
#include "modes/saving/monkeys.hpp"

#include "framework/ui/images.hpp"
#include "gameplay/actors/actions.hpp"
#include "gameplay/actors/factory.hpp"
#include "gameplay/effects/caster.hpp"
#include "gameplay/effects/particles.hpp"
#include "gameplay/play.hpp"
#include "gameplay/steps/explosions.hpp"
#include "modes/sheep_objects.hpp"

#include <cstdlib>

namespace qdl {
namespace {

constexpr Cell bellPost{4, 3};
constexpr Cell bombPost{6, 3};
constexpr int guardColumn = 3;
constexpr CellSpan guardRows{4, 11};

/// A picture that flies several times over, each one slower than the one before.
struct Streak {
    SheetCell image;
    int count;
    Millis timeOfFirst;
    double scale;
    double startAlpha;
    double endAlpha;
    double scatter; ///< Points each way about the start.
};

constexpr Streak dashOfGuard{{"_kdr1", 64, 64, 63, SheetSet::gameplay}, 5, 250ms, 0.6, 0.7, 0.3, 0};
constexpr Streak shotAtBomb{{"_eff1", 42, 42, 111, SheetSet::gameplay}, 8, 100ms, 1, 1, 0.6, 4};

// All pictures set out together and the times grow by equal steps, which draws them out into a
// trail: eight at 100 ms arrive after 100, 200 and so on up to 800 ms.
void showStreak(Play& play, const Streak& streak, Vec2 from, Vec2 to) {
    const auto scattered = [&] { return play.platform.cosmetic.real(-streak.scatter, streak.scatter); };
    for (int number = 1; number <= streak.count; ++number) {
        const Handle<Node> image = genImageQDL(play.context, play.dispGroups.fx, streak.image,
                                               {.at = from + Vec2{scattered(), scattered()}, .scale = streak.scale});
        // Holds its own copy of the handle, as it runs long after the loop has moved on. Once the
        // game is over the picture is left alone.
        const auto arrive = [&play, image] {
            if (!play.isOver())
                image->remove();
        };
        image->alpha = streak.startAlpha;
        play.timeline.to(image, {.time = streak.timeOfFirst * number,
                                 .x = to.x,
                                 .y = to.y,
                                 .alpha = streak.endAlpha,
                                 .onComplete = arrive});
    }
}

/// The values are the monkeys' frame sets.
enum class Job { melons = 1, bell, bombs, guard };

Handle<Actor> makeMonkey(Play& play, Job job, Cell cell) {
    return genMapObject(play, kinds::kdrYket, cell, {.set = static_cast<int>(job)});
}

/// In the bottom left corner, and a row higher where the screen would cut it in half.
Cell melonPost(const Play& play) {
    const Cell post{2, play.tileEngine.height() - 2};
    return play.tileEngine.cellToScreen(post).y < play.screen.DB ? post : post + mvAtlas(Direction::u);
}

// Rows 4 to 11 are the eight rows in which Muster places units. The roll may give the row where
// the guard already stands.
Cell anyGuardPost(Random& random) {
    return {guardColumn, random.whole(guardRows.first, guardRows.last)};
}

void perform(Actor& monkey, std::string_view sequence) {
    monkey.setSequence(sequence);
    monkey.play();
}

} // namespace

Monkeys::Monkeys(Play& play)
    : play_(play), melonThrower_(makeMonkey(play, Job::melons, melonPost(play))),
      bell_(makeMonkey(play, Job::bell, bellPost)), bombThrower_(makeMonkey(play, Job::bombs, bombPost)),
      guard_(makeMonkey(play, Job::guard, anyGuardPost(play.random))) {}

void Monkeys::announceWave() const {
    perform(*bell_, "lp5");
    particleStart(play_, "E40", "bellwave", {.at = play_.onScreen(*bell_), .rate = 12});
    play_.taud.play("ring");
    moveGuard();
}

void Monkeys::throwMelonAt(const Actor& target) const {
    Cast(play_, {.oType = CastStyle::mass,
                 .oPattern = IconPattern::melon,
                 .from = play_.onScreen(*melonThrower_),
                 .to = play_.onScreen(target),
                 .caster = melonThrower_});
}

// The sheep is detonated in the same call, without waiting for the pictures of the shot to arrive.
void Monkeys::setOff(Actor& bombSheep) const {
    Streak shot = shotAtBomb;
    // The shared streak is constant, so the image is varied in a copy. Looks are rolled with the
    // cosmetic generator, the guard's row with play.random.
    shot.image = shot.image.plus(play_.platform.cosmetic.whole(0, 1));
    showStreak(play_, shot, play_.onScreen(*bombThrower_), play_.onScreen(bombSheep));
    perform(*bombThrower_, "actrev");
    detonate(play_, bombSheep);
}

// Only the column just right of the guard counts. From {3, 6} it reaches {4, 5}, {4, 6} and {4,
// 7}, but no wolf level with it or past it.
bool Monkeys::guardReaches(const Actor& wolf) const {
    const Cell offset = wolf.cell() - guard_->cell();
    return offset.x == 1 && std::abs(offset.y) <= 1;
}

// The caller also takes the point off the score and leaves out wolves that are dead or already
// hit.
void Monkeys::slash(Actor& wolf) const {
    perform(*guard_, "lp5");
    objHit(play_, wolf, {.range = {2, 2}, .dmg = 1, .time = knockTime(play_, 3, 6)});
    particleStart(play_, "E30", "slash",
                  {.at = play_.onScreen(wolf), .rate = 18, .duration = 300ms, .once = false, .detach = true});
    play_.taud.playAny("hit", 2);
    constexpr int whooshes = 5;
    play_.timeline.repeat(guard_, 100ms, whooshes, [&taud = play_.taud] { taud.playAny("swipe"); });
}

void Monkeys::moveGuard() const {
    const Cell post = anyGuardPost(play_.random);
    // Comes before moveTo, so that the trail starts from the old post. Its pictures take 250 to
    // 1250 ms and the guard 1000, so the last one trails in behind it.
    showStreak(play_, dashOfGuard, play_.onScreen(*guard_), play_.tileEngine.cellToScreen(post));
    guard_->moveTo(post, {.time = 1000ms, .easing = Easing::outQuad});
}

} // namespace qdl
