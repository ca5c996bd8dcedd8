#include "rabbit/rabbit_hero.hpp"

#include "framework/context.hpp"
#include "framework/ui/images.hpp"
#include "rabbit/rabbit_pictures.hpp"

#include <array>

namespace qdl {
namespace {

/// For 0 to 3 stars, two frames of the rabbit's row that show how it takes that: dazed or standing, standing or
/// hopping, eating, cheering.
constexpr std::array<std::array<int, 2>, 4> moods{{{4, 3}, {3, 1}, {5, 6}, {11, 12}}};
constexpr int paidCoatsFile = 2; ///< the paid editions' rabbits, a row of frames each
constexpr int framesPerCoat = 12;
constexpr double heroScale = 1.15; ///< at which it fills the medallion

} // namespace

void genRabbitHero(const Context& context, const Handle<Group>& parent, int stars, Vec2 at) {
    SheetCell cell = rabbit::picture::hero.plus(context.platform.cosmetic.pick(moods.at(stars)) - 1);
    if (context.build.isPaid())
        cell = cell.inFile(paidCoatsFile).plus((context.build.APP_PLUS - 1) * framesPerCoat);
    genImageQDL(context, parent, cell, {.at = at, .scale = heroScale});
}

} // namespace qdl
