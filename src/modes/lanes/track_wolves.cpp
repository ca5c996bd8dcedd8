#include "modes/lanes/track_wolves.hpp"

#include "framework/maps/cell_range.hpp"
#include "gameplay/actors/actions.hpp"
#include "gameplay/actors/animation.hpp"
#include "gameplay/actors/factory.hpp"
#include "gameplay/play.hpp"
#include "gameplay/steps/collisions.hpp"
#include "gameplay/steps/steps.hpp"
#include "modes/sheep_objects.hpp"

namespace qdl {
namespace {

constexpr std::array trWolf{1, 1, 1, 1, 2, 2, 3, 3, 3, 3}; ///< The lottery of kinds.
constexpr std::array tWolfSpeed{275ms, 175ms};             ///< Step times, by kind. The third kind lies in wait.

// Where wolves are kept.
constexpr int columnsBehind = 12;
constexpr int columnsAhead = 36;
constexpr CellSpan keptRows{2, 13};

bool walks(const Actor& wolf) {
    return wolf.p.pattern <= std::ssize(tWolfSpeed);
}

CellRange surroundings(const Play& play) {
    const auto columnAt = [&play](int offset) {
        return play.tileEngine.grid().wrapped(play.player().cell() + Cell{offset, 0}).x;
    };
    const int left = columnAt(-columnsBehind);
    const int right = columnAt(columnsAhead);
    return {.minX = left, .maxX = right, .minY = keptRows.first, .maxY = keptRows.last, .inner = left > right};
}

/// One that has caught the player eats for the rest of the game.
void hunt(Play& play, Actor& wolf) {
    if (wolf.p.cntEating > 0 || checkCollision(play, wolf, play.player(), Collision::colieat))
        return;
    if (walks(wolf) && !wolf.isMoving())
        objMove(play, wolf, Direction::l, tWolfSpeed.at(wolf.p.pattern - 1));
}

} // namespace

void spawnTrackWolf(Play& play, Cell cell) {
    Actor& wolf = *genMapObject(play, kinds::wlf, cell, {.set = play.random.pick(trWolf)});
    wolf.p.dirFacing = Direction::l;
    objAnimate(wolf, play.sequences.walk(Direction::l), walks(wolf) ? Animate::force : Animate::setframe);
}

void prowl(Play& play) {
    const CellRange kept = surroundings(play);
    for (const auto& wolf : play.pool[lists::wolf]) {
        wolf->p.isRemoving = checkIsOutRange(wolf->cell(), kept);
        if (wolf->p.isRemoving)
            objFadeOut(play, *wolf);
        else
            hunt(play, *wolf);
        if (!walks(*wolf) && wolf->p.cntEating == 0)
            wolf->pause(); // The end of a pause sets every wolf going.
    }
    std::erase_if(play.pool[lists::wolf], [](const auto& wolf) { return wolf->p.isRemoving; });
}

} // namespace qdl
