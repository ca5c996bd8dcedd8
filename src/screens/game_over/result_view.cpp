#include "screens/game_over/result_view.hpp"

#include "framework/context.hpp"
#include "framework/ui/images.hpp"
#include "framework/ui/labels.hpp"
#include "framework/ui/plate.hpp"
#include "framework/ui/theme.hpp"
#include "screens/game_over/game_result.hpp"
#include "screens/pictures.hpp"

namespace qdl {
namespace {

/// A character's sheet, and for 0 to 3 stars two frames that show how it takes that.
struct Hero {
    SheetCell sheet;
    std::array<std::array<int, 2>, 4> moods;
    double scale = 1; ///< at which it fills the medallion
    double lift = 0;  ///< points
};

constexpr Hero sheep{{"_chr", 42, 42, 1, SheetSet::gameplay, 1}, {{{19, 20}, {17, 24}, {13, 18}, {16, 23}}}, 1.15};
constexpr Hero wolf{{"_wlf", 64, 64, 1, SheetSet::gameplay, 1}, {{{23, 24}, {17, 19}, {18, 20}, {21, 22}}}, 1, 4};
constexpr int paidBreedsFile = 2;
constexpr int framesPerBreed = 36;

constexpr Color titleColor{1, 1, 0.65};
constexpr Color bestColor{1, 0, 0};
constexpr Vec2 medallion{64, 54};
constexpr double starsScale = 0.85;
constexpr double iconScale = 0.66;
// From an earning's icon to the sides of its plate.
constexpr double plateLeft = 22;
constexpr double plateRight = 88;

void addHero(const Context& context, const Handle<Group>& parent, int stars, Vec2 at) {
    const bool isWolf = context.globals.gamemode == ModeCode::Yzam;
    const Hero& hero = isWolf ? wolf : sheep;
    SheetCell cell = hero.sheet;
    cell.frame = context.platform.cosmetic.pick(hero.moods.at(stars));
    if (!isWolf && context.build.isPaid())
        cell = cell.inFile(paidBreedsFile).plus((context.build.APP_PLUS - 1) * framesPerBreed);
    genLightPlate(parent, Rect::around(at, medallion));
    genImageQDL(context, parent, cell, {.at = at - Vec2{0, hero.lift}, .scale = hero.scale});
}

void addScores(const Context& context, const Handle<Group>& parent) {
    const Screen& screen = context.platform.screen;
    const auto line = [&](std::string_view key, int score) {
        return context.texts.get("System", key) + std::to_string(score);
    };
    genFittedLabel(parent, line("score", context.globals.score), Rect::around({screen.DCX, screen.DCY + 32}, {172, 42}),
                   {.size = 34});
    const Vec2 best{screen.DCX, screen.DCY + 72 - screen.OY / 2};
    genLightPlate(parent, Rect::around(best, {164, 34}));
    genRedLabel(parent, line("best", context.globals.hscore), Rect::around(best, {148, 34}), 28, bestColor);
}

/// `at` is the place of the icon.
void addEarning(const Context& context, const Handle<Group>& parent, Reward reward, Vec2 at) {
    genImageQDL(context, parent, theme::iconOf(reward.currency), {.at = at, .scale = iconScale});
    genFittedLabel(parent, fmt::format("+{}", reward.amount), Rect::around(at + Vec2{52, 0}, {64, 32}),
                   {.size = 26, .color = theme::paleYellow, .align = Align::left});
}

/// The stars and their bonus; with none to pay, the stars stand in its place.
void addStars(const Context& context, const Handle<Group>& parent, const GameResult& result, Vec2 icon) {
    const bool hasBonus = result.stars > 0;
    const Vec2 stars = icon + Vec2{hasBonus ? -48 : (plateRight - plateLeft) / 2, -4};
    genPlate(parent, {icon.x - (hasBonus ? 82 : plateLeft), icon.y - 22, icon.x + plateRight, icon.y + 20});
    genImageQDL(context, parent, picture::stars(result.stars), {.at = stars, .scale = starsScale});
    if (hasBonus)
        addEarning(context, parent, {Currency::coin, result.starBonus}, icon);
}

void addPickUps(const Context& context, const Handle<Group>& parent, const Purse& pickedUp, Vec2 coinIcon) {
    const Vec2 tokenIcon = coinIcon + Vec2{0, 36};
    genPlate(parent, {coinIcon.x - plateLeft, coinIcon.y - 20, tokenIcon.x + plateRight, tokenIcon.y + 18});
    addEarning(context, parent, {Currency::coin, pickedUp.coins}, coinIcon);
    addEarning(context, parent, {Currency::token, pickedUp.tokens}, tokenIcon);
}

} // namespace

void genResultView(const Context& context, const Handle<Group>& parent, const GameResult& result) {
    const Screen& screen = context.platform.screen;
    const double top = screen.DT - screen.OY / 2;
    const Vec2 hero{screen.DCX, screen.DCY - 17};
    genTitle(context, parent, title::gameover, {screen.DCX, top + 34});
    genFittedLabel(parent, context.texts.ofMode(context.globals.gamemode, "mode"),
                   Rect::around({screen.DCX, top + 86}, {230, 58}), {.size = 48, .color = titleColor});
    addHero(context, parent, result.stars, hero);
    addScores(context, parent);
    addStars(context, parent, result, {screen.DR - 100, hero.y + 8});
    addPickUps(context, parent, result.pickedUp, {screen.DR - 100, hero.y + 62});
}

} // namespace qdl
