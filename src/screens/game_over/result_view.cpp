#include "screens/game_over/result_view.hpp"

#include "framework/context.hpp"
#include "framework/ui/images.hpp"
#include "framework/ui/labels.hpp"
#include "framework/ui/theme.hpp"
#include "screens/game_over/game_result.hpp"
#include "screens/pictures.hpp"
#include "screens/plate.hpp"

namespace qdl {
namespace {

/// A character's sheet, and for 0 to 3 stars two frames that show how it takes that.
struct Hero {
    SheetCell sheet;
    std::array<std::array<int, 2>, 4> moods;
    double lift = 0; ///< points
};

constexpr Hero sheep{{"_chr", 42, 42, 1, SheetSet::gameplay, 1}, {{{19, 20}, {17, 24}, {13, 18}, {16, 23}}}};
constexpr Hero wolf{{"_wlf", 64, 64, 1, SheetSet::gameplay, 1}, {{{23, 24}, {17, 19}, {18, 20}, {21, 22}}}, 4};
constexpr int paidBreedsFile = 2;
constexpr int framesPerBreed = 36;

constexpr Color titleColor{1, 1, 0.65};
constexpr Vec2 medallion{64, 54};
constexpr double starsScale = 0.85;
constexpr double iconScale = 0.66;

void addHero(const Context& context, const Handle<Group>& parent, int stars, Vec2 at) {
    const bool isWolf = context.globals.gamemode == ModeCode::Yzam;
    const Hero& hero = isWolf ? wolf : sheep;
    SheetCell cell = hero.sheet;
    cell.frame = context.platform.cosmetic.pick(hero.moods.at(stars));
    if (!isWolf && context.build.isPaid())
        cell = cell.inFile(paidBreedsFile).plus((context.build.APP_PLUS - 1) * framesPerBreed);
    genLightPlate(parent, Rect::around(at, medallion));
    genImageQDL(context, parent, cell, {.at = at - Vec2{0, hero.lift}});
}

void addScores(const Context& context, const Handle<Group>& parent) {
    const Screen& screen = context.platform.screen;
    const auto line = [&](std::string_view key, int score) {
        return context.texts.get("System", key) + std::to_string(score);
    };
    genFittedLabel(parent, line("score", context.globals.score), Rect::around({screen.DCX, screen.DCY + 32}, {200, 42}),
                   {.size = 34});
    const Vec2 best{screen.DCX, screen.DCY + 72 - screen.OY / 2};
    genLightPlate(parent, Rect::around(best, {164, 34}));
    genRedLabel(parent, line("best", context.globals.hscore), Rect::around(best, {148, 34}), 28);
}

/// `at` is the place of the icon.
void addEarning(const Context& context, const Handle<Group>& parent, Reward reward, Vec2 at) {
    genImageQDL(context, parent, theme::iconOf(reward.currency), {.at = at, .scale = iconScale});
    genFittedLabel(parent, fmt::format("+{}", reward.amount), Rect::around(at + Vec2{52, 0}, {64, 32}),
                   {.size = 26, .color = theme::paleYellow, .align = Align::left});
}

void addEarnings(const Context& context, const Handle<Group>& parent, const GameResult& result, double top) {
    const double x = context.platform.screen.DR - 100;
    genPlate(parent, {x - 82, top - 14, result.stars > 0 ? x + 88 : x - 14, top + 28});
    genPlate(parent, {x - 22, top + 42, x + 88, top + 117});
    genImageQDL(context, parent, picture::stars(result.stars), {.at = {x - 48, top + 4}, .scale = starsScale});
    if (result.stars > 0)
        addEarning(context, parent, {Currency::coin, result.starBonus}, {x, top + 8});
    addEarning(context, parent, {Currency::coin, result.pickedUp.coins}, {x, top + 62});
    addEarning(context, parent, {Currency::token, result.pickedUp.tokens}, {x, top + 98});
}

} // namespace

void genResultView(const Context& context, const Handle<Group>& parent, const GameResult& result) {
    const Screen& screen = context.platform.screen;
    const double top = screen.DT - screen.OY / 2;
    const Vec2 hero{screen.DCX, screen.DCY - 17};
    genTitle(context, parent, title::gameover, {screen.DCX, top + 34});
    genFittedLabel(parent, context.texts.ofMode(context.globals.gamemode, "mode"),
                   Rect::around({screen.DCX, top + 90}, {230, 58}), {.size = 48, .color = titleColor});
    addHero(context, parent, result.stars, hero);
    addScores(context, parent);
    addEarnings(context, parent, result, hero.y);
}

} // namespace qdl
