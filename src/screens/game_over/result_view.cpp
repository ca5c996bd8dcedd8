/*
 * Draws the result of a game in one pass. A layout with the places of all parts is worked out
 * first, for a wide or an upright screen, and the drawing functions then take their places from it
 * without asking which it is. Stars and earnings come from the result handed in, but score and
 * best are read from the globals, so the score must have been recorded before.
 */
#include "screens/game_over/result_view.hpp"

#include "framework/context.hpp"
#include "framework/ui/effects.hpp"
#include "framework/ui/images.hpp"
#include "framework/ui/labels.hpp"
#include "framework/ui/plate.hpp"
#include "framework/ui/theme.hpp"
#include "screens/game_over/game_result.hpp"
#include "screens/pictures.hpp"

#include <algorithm>

namespace qdl {
namespace {

constexpr TextStyle modeNameStyle{.size = 48, .color = theme::lemon};
constexpr Vec2 medallion{64, 54};
constexpr double starsScale = 0.85;
constexpr double iconScale = 0.66;
// From an earning's icon to the sides of its plate.
constexpr double plateLeft = 22;
// The amount's box is centred 52 right of the icon and 64 wide, so it ends at 84 and keeps 4 from
// this side.
constexpr double plateRight = 88;
constexpr double plateLeftWithStars = 82;

constexpr TextStyle scoreStyle{.size = 34};
constexpr TextStyle amountStyle{.size = 26, .color = theme::paleYellow, .align = Align::left};
constexpr double bestTextSize = 28;
constexpr Color bestColor{1, 0, 0};

struct ResultLayout {
    Vec2 title;
    Rect modeName;
    Vec2 hero;
    Rect score;
    Rect bestPlate;
    Rect best;
    Vec2 bonusIcon;
    Vec2 coinIcon;
};

ResultLayout wideLayout(const Screen& screen) {
    const double top = screen.DT - screen.OY / 2;
    const double iconColumn = screen.DR - 100;
    const Vec2 hero{screen.DCX, screen.DCY - 17};
    // Plate and text share this centre; the text's box is 16 narrower, which leaves 8 free on
    // either side.
    const Vec2 best{screen.DCX, screen.DCY + 72 - screen.OY / 2};
    return {.title = {screen.DCX, top + 34},
            .modeName = Rect::around({screen.DCX, top + 86}, {230, 58}),
            .hero = hero,
            .score = Rect::around({screen.DCX, screen.DCY + 32}, {172, 42}),
            .bestPlate = Rect::around(best, {164, 34}),
            .best = Rect::around(best, {148, 34}),
            .bonusIcon = {iconColumn, hero.y + 8},
            .coinIcon = {iconColumn, hero.y + 62}};
}

/// One column, which leaves the left of the earnings to the gifts.
ResultLayout uprightLayout(const Screen& screen) {
    const double top = screen.DT;
    // The icons below are 44 apart here, so just 4 remain between the two plates. The coin icon's
    // 298 is also the height at which the game-over scene puts the first gift on an upright
    // screen.
    const Vec2 best{screen.DCX, top + 210};
    return {.title = {screen.DCX, top + 26},
            .modeName = Rect::around({screen.DCX, top + 68}, {230, 44}),
            .hero = {screen.DCX, top + 124},
            .score = Rect::around({screen.DCX, top + 172}, {172, 40}),
            .bestPlate = Rect::around(best, {164, 34}),
            .best = Rect::around(best, {148, 34}),
            .bonusIcon = {screen.DCX + 20, top + 254},
            .coinIcon = {screen.DCX + 20, top + 298}};
}

void addScores(const Context& context, const Handle<Group>& parent, const ResultLayout& layout) {
    const auto line = [&](std::string_view key, int score) {
        // Nothing is put between text and number, so the translated text has to bring its own
        // colon or space.
        return context.texts.get("System", key) + std::to_string(score);
    };
    genFittedLabel(parent, line("score", context.globals.score), layout.score, scoreStyle);
    genLightPlate(parent, layout.bestPlate);
    genRedLabel(parent, line("best", context.globals.hscore), layout.best, bestTextSize, bestColor);
}

/// `at` is the place of the icon.
void addEarning(const Context& context, const Handle<Group>& parent, Reward reward, Vec2 at) {
    const Rect amountBox = Rect::around(at + Vec2{52, 0}, {64, 32});
    genImageQDL(context, parent, theme::iconOf(reward.currency), {.at = at, .scale = iconScale});
    // An amount of 0 is shown as "+0".
    genFittedLabel(parent, fmt::format("+{}", reward.amount), amountBox, amountStyle);
}

/// The stars and their bonus; with none to pay, the stars stand in its place.
void addStars(const Context& context, const Handle<Group>& parent, const GameResult& result, Vec2 icon) {
    const bool hasBonus = result.stars > 0;
    // Without a bonus the stars stand in the middle of the shorter plate, (88 - 22) / 2 = 33 right
    // of the icon's place. For an icon at 500 that plate runs from 478 to 588 with the stars at
    // 533; with a bonus it runs from 418 to 588, with the stars at 452 and the coin at 500.
    const Vec2 stars = icon + Vec2{hasBonus ? -48 : (plateRight - plateLeft) / 2, -4};
    const Rect plate{icon.x - (hasBonus ? plateLeftWithStars : plateLeft), icon.y - 22, icon.x + plateRight,
                     icon.y + 20};
    genPlate(parent, plate);
    genImageQDL(context, parent, picture::stars(result.stars), {.at = stars, .scale = starsScale});
    if (hasBonus)
        addEarning(context, parent, {Currency::coin, result.starBonus}, icon);
}

void addPickUps(const Context& context, const Handle<Group>& parent, const Purse& pickedUp, Vec2 coinIcon) {
    // One plate holds both rows: it starts 20 above the coin and ends 18 below the token, 74 in
    // all. Both rows are drawn even if nothing was picked up.
    const Vec2 tokenIcon = coinIcon + Vec2{0, 36};
    const Rect plate{coinIcon.x - plateLeft, coinIcon.y - 20, tokenIcon.x + plateRight, tokenIcon.y + 18};
    genPlate(parent, plate);
    addEarning(context, parent, {Currency::coin, pickedUp.coins}, coinIcon);
    addEarning(context, parent, {Currency::token, pickedUp.tokens}, tokenIcon);
}

} // namespace

void genResultView(const Context& context, const Handle<Group>& parent, const GameResult& result,
                   HeroPainter paintHero) {
    const Screen& screen = context.platform.screen;
    const ResultLayout layout = context.build.isLandscape() ? wideLayout(screen) : uprightLayout(screen);
    const auto banner = genTitle(context, parent, title::gameover, layout.title);
    // Shrinks a banner that is wider than the window, but never enlarges it.
    banner->setScale(std::min(1.0, screen.DDW / title::gameover.width));
    breathe(context.platform.plain, banner);
    genFittedLabel(parent, context.texts.ofMode(context.globals.gamemode, "mode"), layout.modeName, modeNameStyle);
    // The plate goes in before the hero, which is painted on top of it by the function of the
    // family.
    genLightPlate(parent, Rect::around(layout.hero, medallion));
    paintHero(context, parent, result.stars, layout.hero);
    addScores(context, parent, layout);
    addStars(context, parent, result, layout.bonusIcon);
    addPickUps(context, parent, result.pickedUp, layout.coinIcon);
}

} // namespace qdl
