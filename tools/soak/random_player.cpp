/*
 * Picks a move by weight, carries it out through the driver and lets some frames pass. Whether a
 * game is running decides both the weights and the usual targets: sprites in a game, buttons
 * elsewhere. All chance comes from the one generator passed in, so the order and number of draws
 * shape everything that follows. Fingers held down are the state that lasts from one move to the
 * next.
 */
#include "soak/random_player.hpp"

#include "drive/driver.hpp"
#include "framework/context.hpp"
#include "platform/input/input.hpp"
#include "platform/widgets/text_field.hpp"

#include <algorithm>

namespace qdl::soak {
namespace {

using drive::SeenButton;
using drive::SeenSprite;

constexpr int longestBreath = 20;  ///< Frames between two moves.
constexpr int longestLinger = 240; ///< Frames.
/// Frames between the swipes of a player who hardly plays. Most of them still come while a rabbit stands at a wall,
/// but now and then one turns it mid-run, so that it does not run round the edge of its field for ever.
constexpr int longestGlance = 60;
constexpr double wheelReach = 2000;

/// The buttons that lead into a game. Left to pure chance, the player would spend its life in the menus.
constexpr auto waysIn = std::to_array<std::string_view>(
    {"language.", "play", "random", "arcade", "mode.", "theme.", "level.", "ok", "rsm", "retry", "message.", "alert."});

// Among them blanks alone, scripts beyond ASCII, characters that mean something to formatting and
// quoting, and one very long word.
constexpr auto typings = std::to_array<std::string_view>({
    "",
    "   ",
    "Ann",
    "ひつじ 绵羊",
    "SCORE {} %s \"\\",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
});

// Compares only the start of the name: "level." fits whatever follows the dot, and "play" fits
// itself and longer names.
bool leadsIntoGame(const SeenButton& button) {
    return std::ranges::any_of(waysIn, [&](std::string_view stem) { return button.name.starts_with(stem); });
}

} // namespace

// A weight of 0 keeps the move out of that column altogether.
struct RandomPlayer::Move {
    std::string_view name;
    void (RandomPlayer::*make)();
    int inMenus; ///< Weights.
    int inPlay;
};

const RandomPlayer::Move& RandomPlayer::chooseMove() {
    // clang-format off
    static constexpr auto moves = std::to_array<Move>({
        {"press on",       &RandomPlayer::pressOn,      30,   0},
        {"tap a button",   &RandomPlayer::tapButton,    20,   1},
        {"tap a sprite",   &RandomPlayer::tapSprite,     1,  80},
        {"tap anywhere",   &RandomPlayer::tapAnywhere,   6,  10},
        {"double tap",     &RandomPlayer::doubleTap,     8,  10},
        {"two fingers",    &RandomPlayer::tapTwoAtOnce,  8,  10},
        {"hold or let go", &RandomPlayer::holdOrLetGo,   8,   6},
        {"drag",           &RandomPlayer::drag,          6,  10},
        {"swipe",          &RandomPlayer::swipe,         2,  40},
        {"key",            &RandomPlayer::pressKey,      2,  20},
        {"wheel",          &RandomPlayer::turnWheel,     3,   1},
        {"type",           &RandomPlayer::type,         10,   0},
        {"suspend",        &RandomPlayer::suspend,       3,   1},
        {"change date",    &RandomPlayer::changeDate,    1,   1},
        {"linger",         &RandomPlayer::linger,        2,   2},
    });
    // clang-format on
    const GameModel& GM = driver_.context().GM;
    // A pointer to member picks the column of the table. A paused game counts as a menu.
    const auto weight = GM.playing && !GM.pausing ? &Move::inPlay : &Move::inMenus;
    const Move* chosen = nullptr;
    // Picks in one pass without knowing the sum: each move takes the place of the chosen one with
    // the chance of its weight in the total so far. Of weights 30, 20 and 1, the first is taken at
    // once, the second replaces it in 20 cases of 50 and the third in 1 of 51, which leaves shares
    // of 30, 20 and 1 in 51. The test for 0 comes first, so that nothing is drawn from a total of
    // 0.
    for (int total = 0; const Move& move : moves)
        if (total += move.*weight; move.*weight > 0 && whim_.upTo(total) <= move.*weight)
            chosen = &move;
    // Not null: the first move with a weight above 0 is taken for certain, and both columns have
    // one.
    return *chosen;
}

std::string_view RandomPlayer::makeMove() {
    const Move& move = chooseMove();
    (this->*move.make)();
    // After one move in four no frame passes, so the next move meets the app in the same frame.
    driver_.frames(whim_.oneIn(4) ? 0 : whim_.upTo(longestBreath));
    return move.name;
}

void RandomPlayer::dawdle() {
    swipe();
    driver_.frames(whim_.upTo(longestGlance));
}

void RandomPlayer::pressOn() {
    auto buttons = driver_.buttons();
    std::erase_if(buttons, std::not_fn(leadsIntoGame));
    // With no way into a game in sight, any button will do.
    driver_.tap(buttons.empty() ? anyButton() : whim_.pick(buttons).box.centre());
}

void RandomPlayer::tapButton() {
    driver_.tap(anyButton());
}

void RandomPlayer::tapSprite() {
    driver_.tap(anySprite());
}

void RandomPlayer::tapAnywhere() {
    driver_.tap(anywhere());
}

void RandomPlayer::doubleTap() {
    // Chosen once, so that both taps land on the same spot even if the target moves between them.
    const Vec2 place = anyTarget();
    for (int tap = 0; tap < 2; ++tap) {
        driver_.down(place);
        driver_.up(place);
        driver_.frames(whim_.whole(0, 4));
    }
}

// The second finger goes down before the first is lifted, so the two touches overlap.
void RandomPlayer::tapTwoAtOnce() {
    const std::array places{anyTarget(), anyTarget()};
    driver_.down(places[0], 0);
    driver_.down(places[1], 1);
    driver_.frames(whim_.whole(0, 2));
    driver_.up(places[0], 0);
    driver_.frames(whim_.whole(0, 2));
    driver_.up(places[1], 1);
}

void RandomPlayer::holdOrLetGo() {
    // Other numbers than the 0 and 1 of `tapTwoAtOnce`, which would otherwise lift a held finger.
    const int finger = whim_.whole(2, 3);
    // A finger is down exactly while it has an entry here. `extract` removes the entry and yields
    // the place where the finger went down, which is where it is lifted.
    if (const auto held = heldFingers_.extract(finger))
        driver_.up(held.mapped(), finger);
    else
        driver_.down(heldFingers_[finger] = anyTarget(), finger);
}

void RandomPlayer::drag() {
    const Vec2 from = anyTarget();
    const Vec2 to = anywhere();
    const int steps = whim_.upTo(8);
    driver_.down(from);
    for (int step = 1; step <= steps; ++step) {
        // With 4 steps the finger stops at a quarter, a half, three quarters and the end, a frame
        // at each.
        driver_.move(from + (to - from) * step / steps);
        driver_.frames(1);
    }
    driver_.up(to);
}

void RandomPlayer::swipe() {
    using enum drive::Swipe;
    driver_.swipe(whim_.pick(std::array{up, down, left, right}));
}

void RandomPlayer::pressKey() {
    // The zero stroke stays zero when scaled: a gesture without a direction.
    constexpr auto strokes = std::to_array<Vec2>({{0, 0}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}});
    driver_.platform().input.keyGesture(whim_.pick(strokes) * Input::keyStrokeLength);
}

void RandomPlayer::turnWheel() {
    const Vec2 place = anyTarget();
    driver_.platform().input.wheel(place, whim_.real(-wheelReach, wheelReach));
}

/// Now and then the field is left in the middle of the editing.
void RandomPlayer::type() {
    if (whim_.oneIn(3) && driver_.canTap("name"))
        driver_.tap("name");
    // The tap above is not always made, so there may be no field to type in; the move then does
    // nothing.
    const auto field = driver_.platform().input.focusedField();
    if (!field)
        return;
    if (whim_.oneIn(2))
        return driver_.type(whim_.pick(typings));
    field->backspace();
    field->compose(std::string(whim_.pick(typings)));
}

// The new date and the tap reach the app while it is suspended. `resume` comes last, so that the
// next move finds it awake.
void RandomPlayer::suspend() {
    driver_.suspend();
    if (whim_.oneIn(3))
        changeDate();
    if (whim_.oneIn(3))
        tapAnywhere();
    driver_.resume();
}

/// Mostly to the next day, on which a reward is due; otherwise to any day, an earlier one too.
void RandomPlayer::changeDate() {
    Date date = driver_.platform().device.localDate();
    ++date.day;
    // Days up to 28 exist in every month. The time is within the last minute of the day, so
    // midnight comes soon: at 23:59:30 it is 30 seconds away.
    if (whim_.oneIn(3))
        date = {whim_.whole(1970, 2100), whim_.upTo(12), whim_.upTo(28), 23, 59, whim_.whole(0, 59)};
    driver_.setDate(date);
}

void RandomPlayer::linger() {
    driver_.frames(whim_.upTo(longestLinger));
}

Vec2 RandomPlayer::anywhere() {
    const Rect screen = driver_.platform().screen.visible();
    return {whim_.real(screen.left, screen.right), whim_.real(screen.top, screen.bottom)};
}

Vec2 RandomPlayer::anyButton() {
    const auto buttons = driver_.buttons();
    return buttons.empty() ? anywhere() : whim_.pick(buttons).box.centre();
}

Vec2 RandomPlayer::anySprite() {
    const Rect screen = driver_.platform().screen.visible();
    auto sprites = driver_.sprites();
    // The tap goes to the centre, so a sprite counts only if its centre is on the screen.
    std::erase_if(sprites, [&](const SeenSprite& sprite) { return !screen.contains(sprite.box.centre()); });
    return sprites.empty() ? anywhere() : whim_.pick(sprites).box.centre();
}

Vec2 RandomPlayer::anyTarget() {
    const GameModel& GM = driver_.context().GM;
    // One target in 20 is a button even in a running game, so that those get tried too.
    return GM.playing && !GM.pausing && !whim_.oneIn(20) ? anySprite() : anyButton();
}

} // namespace qdl::soak
