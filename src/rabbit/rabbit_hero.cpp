#include "rabbit/rabbit_hero.hpp"

#include "framework/context.hpp"
#include "framework/ui/images.hpp"
#include "rabbit/rabbit_pictures.hpp"

#include <algorithm>
#include <array>

namespace qdl {
namespace {

/// For 0 to 3 stars, two frames that show how the rabbit takes that.
constexpr std::array<std::array<int, 2>, 4> moods{{{19, 20}, {17, 24}, {13, 18}, {16, 23}}};
constexpr int framesPerEdition = 36; ///< the paid editions' rabbits follow the free one's on the sheet
constexpr double heroScale = 1.15;   ///< at which it fills the medallion

} // namespace

void genRabbitHero(const Context& context, const Handle<Group>& parent, int stars, Vec2 at) {
    const int edition = std::max(1, context.build.APP_PLUS) - 1;
    const SheetCell cell =
        rabbit::picture::hero.plus(context.platform.cosmetic.pick(moods.at(stars)) - 1 + edition * framesPerEdition);
    genImageQDL(context, parent, cell, {.at = at, .scale = heroScale});
}

} // namespace qdl
