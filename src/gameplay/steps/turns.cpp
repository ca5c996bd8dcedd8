/*
 * Chooses new facings for actors that steer themselves, either after a wall has stopped them or
 * from a marker on the map. Only `dirFacing` and `isStopped` change; the step itself is left to
 * others.
 */
#include "gameplay/steps/turns.hpp"

#include "gameplay/play.hpp"
#include "gameplay/steps/tile_checks.hpp"

namespace qdl {
namespace {

std::array<Direction, 2> sidesOf(Direction facing) {
    if (mvAtlas(facing).x == 0)
        return {Direction::l, Direction::r};
    return {Direction::u, Direction::d};
}

Direction wayAside(Play& play, const Actor& actor) {
    const auto sides = sidesOf(actor.shownFacing());
    // Sides are tried in order, so a wall on the left sends the actor right without a look there;
    // with no wall the choice is random.
    for (const Direction side : sides)
        if (checkProp(play.tileEngine, actor.cell() + mvAtlas(side), {play.layers.walls}))
            return tabCounterFacing(side);
    return play.random.pick(sides);
}

void obey(Actor& actor, std::string_view command, Random& random) {
    const std::optional way = command == "turn" ? random.pick(tabFacing) : parseDirection(command);
    // An actor facing left ignores "turn" when the pick is right, and keeps its way.
    if (!way || actor.p.dirFacing != tabCounterFacing(*way))
        actor.p.dirFacing = way;
}

} // namespace

void AITurn(Play& play, Actor& actor) {
    if (!actor.p.isStopped)
        return;
    actor.p.isStopped = false;
    actor.p.dirFacing = wayAside(play, actor);
}

bool AICommandMove(Play& play, Actor& actor, double rate, int layer) {
    if (!play.random.chance(rate))
        return false;
    if (const Properties* marker = play.tileEngine.propertiesAt(actor.cell(), layer))
        obey(actor, marker->text("cmdmv").value_or(""), play.random);
    return true;
}

} // namespace qdl
