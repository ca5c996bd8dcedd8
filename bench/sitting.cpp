/*
 * Chooses the games that stand for each mode and plays them with random taps and swipes. A sitting
 * opens the app once and stays in it: each play starts a game from a choice, fidgets until the
 * game is over or the time is up, then clears what follows and returns to the menu, ready for the
 * next. Whether a game is on is judged from the current scene and from a count of logged events
 * noted before the start.
 */
#include "bench/sitting.hpp"

#include "framework/game_flow.hpp"
#include "gameplay/scene/play_scene.hpp"
#include "modes/mode_table.hpp"
#include "screens/mode_table.hpp"

#include <array>

namespace qdl::bench {
namespace {

using drive::Swipe;

constexpr auto arcadeOver = "arcade_over"; ///< An arcade game ends with this event, and stays in its scene.
constexpr int arcadeRooms = 8;
constexpr int levelsInMode = 12;
constexpr int themes = 4;
constexpr int framesBetweenMoves = 6;
constexpr Vec2 hudMargin{50, 50};    ///< Keeps the taps off the pause button.
constexpr Millis afterGameTime = 4s; ///< Until the screen that follows a game has come up.
constexpr Millis fadeTime = 250ms;
/// Mostly to the right, which is forward on a track.
constexpr std::array swipes{Swipe::up, Swipe::down, Swipe::left, Swipe::right, Swipe::right, Swipe::right};

// Rests on the order of the enumeration: the codes after Arcade are the arcade games, and Arcade
// itself is not one.
bool isArcadeGame(ModeCode mode) {
    return mode > ModeCode::Arcade;
}

} // namespace

std::vector<ModeCode> playedModes() {
    std::vector<ModeCode> codes;
    // Rows that make the plain Mode are passed over. An arcade game is taken without asking for
    // its menu row; another mode must be offered there.
    for (const ModeRow& row : sheepModeTable())
        if (row.make != makeMode<Mode> &&
            (isArcadeGame(row.code) || menuMode(familyOf(AppCode::YRBlia), row.code).isOffered))
            codes.push_back(row.code);
    return codes;
}

std::vector<GameChoice> gamesOf(ModeCode mode) {
    std::vector<GameChoice> games;
    if (isArcadeGame(mode)) {
        // The themes go round with the rooms: rooms 1 to 8 get themes 2, 3, 4, 1, 2, 3, 4, 1.
        for (int room = 1; room <= arcadeRooms; ++room)
            games.push_back({mode, room, 1 + room % themes});
        return games;
    }
    const MenuMode& menu = menuMode(familyOf(AppCode::YRBlia), mode);
    const LevelLayout& layout = menu.tLevelLayout;
    const std::vector<int> levels = tPlayableLevels(menu);
    for (int sample = 0; sample < levelsInMode; ++sample) {
        // Spreads the samples by whole-number division: of 60 levels, sample 0 takes index 0,
        // sample 1 index 5 and sample 11 index 59. With fewer than twelve levels some come up
        // twice, and with none `at` throws.
        const int level = levels.at(sample * (levels.size() - 1) / (levelsInMode - 1));
        games.push_back({mode, layout.placeInTheme(level), layout.themeOf(level)});
    }
    return games;
}

Sitting::Sitting() : driver_({.app = "YRBlia"}, {.keepsScript = false}) {
    driver_.tap("language.en");
    driver_.until("enter_menuMain");
}

bool Sitting::isPlaying() {
    return isGameOn() && !currentPlay(driver_).isWaiting();
}

void Sitting::play(const GameChoice& choice, Millis limit) {
    const Platform& platform = driver_.platform();
    // Must be noted before the game starts, since isGameOn takes a changed count for the end of
    // this game.
    earlierArcadeGames_ = driver_.timesLogged(arcadeOver);
    startGame(driver_, choice);
    driver_.tap(platform.screen.centre());
    for (const Millis deadline = platform.now() + limit; isGameOn() && platform.now() < deadline;)
        fidget();
    leaveGame();
}

bool Sitting::isGameOn() {
    // The cast gives null in any other kind of scene. The count of events is needed because an
    // arcade game that is over leaves its scene in place.
    const auto* scene = dynamic_cast<PlayScene*>(driver_.platform().scenes.current());
    return scene != nullptr && scene->play() != nullptr && !scene->play()->isOver() &&
           driver_.timesLogged(arcadeOver) == earlierArcadeGames_;
}

void Sitting::fidget() {
    tapSomeSprite();
    driver_.swipe(whim_.pick(swipes));
    driver_.frames(framesBetweenMoves);
}

void Sitting::tapSomeSprite() {
    const Rect view = driver_.platform().screen.visible();
    // Takes the margin off all four sides: a view of 960 by 640 leaves a field of 860 by 540.
    const Rect field = Rect::around(view.centre(), view.size() - hudMargin * 2);
    auto sprites = driver_.sprites();
    std::erase_if(sprites, [&field](const drive::SeenSprite& sprite) { return !field.contains(sprite.box.centre()); });
    if (!sprites.empty())
        driver_.tap(whim_.pick(sprites).box.centre());
}

void Sitting::leaveGame() {
    // True when the time limit, not the player, stopped the game.
    if (isGameOn())
        currentPlay(driver_).endGame();
    driver_.wait(afterGameTime);
    // Either dialog may or may not have come up, so each is tapped only if it can be.
    for (const char* dismissal : {"alert.1", "rate.later"})
        if (driver_.canTap(dismissal))
            driver_.tap(dismissal);
    goToMenu(driver_.context(), fadeTime);
    driver_.wait(2 * fadeTime);
}

} // namespace qdl::bench
