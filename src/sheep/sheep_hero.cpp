#include "sheep/sheep_hero.hpp"

#include "framework/context.hpp"
#include "framework/ui/images.hpp"

#include <array>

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

} // namespace

void genHero(const Context& context, const Handle<Group>& parent, int stars, Vec2 at) {
    const bool isWolf = context.globals.gamemode == ModeCode::Yzam; // in Hunt the player is the wolf
    const Hero& hero = isWolf ? wolf : sheep;
    SheetCell cell = hero.sheet;
    cell.frame = context.platform.cosmetic.pick(hero.moods.at(stars));
    if (!isWolf && context.build.isPaid())
        cell = cell.inFile(paidBreedsFile).plus((context.build.APP_PLUS - 1) * framesPerBreed);
    genImageQDL(context, parent, cell, {.at = at - Vec2{0, hero.lift}, .scale = hero.scale});
}

} // namespace qdl
