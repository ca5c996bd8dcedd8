/*
 * Plays levels by reading their state: `graze` goes for grass, `hunt` for sheep. Before each step
 * they build a new Plan of goals and dangers, because the other figures may have moved. `takeStep`
 * then gets the way from `firstStep`, swipes if the heading has to change, and runs the app until
 * the player is in another cell.
 */
#include "play/field_bots.hpp"

#include "gameplay/steps/tile_checks.hpp"
#include "modes/sheep_objects.hpp"
#include "support/start_game.hpp"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

namespace qdl {
namespace {

/// Where a bot wants to go, and where it will not.
struct Plan {
    std::set<Cell> goals;
    std::set<Cell> dangers;
};

/// The first step of a shortest way to a goal. Of equal ones, it keeps its heading.
std::optional<Direction> firstStep(const Play& play, const Plan& plan) {
    const TileMap& map = play.tileEngine;
    const LayerList layers{play.layers.walls, play.layers.sprites};
    const Actor& player = play.player();
    // Holds the cells already seen as well as the dangers, so each cell is examined once and a
    // goal inside a danger is never reached.
    std::set<Cell> closed = plan.dangers;
    closed.insert(player.cell());
    // Searched breadth first: each entry is a cell with the first step of the way to it. The start
    // has none, so its neighbours take their own direction.
    std::deque<std::pair<Cell, std::optional<Direction>>> open{{player.cell(), std::nullopt}};
    for (; !open.empty(); open.pop_front())
        for (const Direction way : {player.shownFacing(), Direction::u, Direction::l, Direction::d, Direction::r}) {
            const Cell next = map.grid().wrapped(open.front().first + mvAtlas(way));
            if (!map.grid().indexOf(next) || !closed.insert(next).second || checkProp(map, next, layers))
                continue;
            const Direction first = open.front().second.value_or(way);
            if (plan.goals.contains(next))
                return first;
            open.emplace_back(next, first);
        }
    return std::nullopt;
}

void swipe(drive::Driver& driver, Direction way) {
    using enum drive::Swipe;
    // Indexed by the value of Direction, so the order here must follow that enum.
    driver.swipe(std::array{up, down, left, right}.at(static_cast<std::size_t>(way)));
}

/// The player's cell changes half-way through a step, which leaves time to swipe before the next.
void takeStep(drive::Driver& driver, const Play& play, const Plan& plan) {
    const Cell from = play.player().cell();
    if (const auto way = firstStep(play, plan); way && way != play.gpState.dswp)
        swipe(driver, *way);
    // The limit ends the wait for a player who is stuck or has no way to go; the next call plans
    // anew.
    std::ignore = driver.runUntil([&] { return play.player().cell() != from || play.isOver(); }, 300ms);
}

/// How many of `grass` hang together with `cell`.
std::size_t patchSize(std::set<Cell> grass, Cell cell) {
    std::vector<Cell> patch{cell};
    grass.erase(cell);
    // Erasing a tuft from the copied set marks it as counted. The loop goes by index because
    // `patch` grows while it is read.
    for (std::size_t index = 0; index < patch.size(); ++index)
        for (const Direction way : tabFacing)
            if (const Cell next = patch[index] + mvAtlas(way); grass.erase(next) > 0)
                patch.push_back(next);
    return patch.size();
}

/// Of the tufts next to `cell`, one of the largest patch that has few neighbours: so runs are long and leave few gaps.
std::optional<Cell> bestTuft(const std::set<Cell>& grass, Cell cell) {
    std::map<std::pair<std::size_t, long>, Cell> byMerit;
    for (const Direction way : tabFacing)
        if (const Cell next = cell + mvAtlas(way); grass.contains(next)) {
            const auto isGrass = [&](Direction onward) { return grass.contains(next + mvAtlas(onward)); };
            // The largest key wins: patch size first, then the neighbour count negated. In a patch
            // of 12, a tuft with one neighbour gets (12, -1) and beats one with three, (12, -3).
            byMerit.emplace(std::pair{patchSize(grass, next), -std::ranges::count_if(tabFacing, isGrass)}, next);
        }
    return byMerit.empty() ? std::nullopt : std::optional(byMerit.rbegin()->second);
}

Plan grazingPlan(const Play& play) {
    const auto grass = findTiles(play.tileEngine, {.property = "grass", .layer = play.layers.walls});
    Plan plan{.goals = {grass.begin(), grass.end()}};
    for (const Actors* others : {&play.npcs, &play.pool.player})
        for (const auto& other : *others) {
            plan.dangers.insert(other->cell());
            plan.goals.erase(other->cell());
        }
    // With no tuft next to the player all goals stay, and `firstStep` heads for the nearest.
    if (const auto tuft = bestTuft(plan.goals, play.player().cell()))
        plan.goals = {*tuft};
    return plan;
}

Plan huntingPlan(const Play& play) {
    Plan plan;
    // A sheep with `epldrng` set closes the 3 by 3 cells around it; the others are goals until
    // eaten.
    for (const auto& sheep : play.pool[lists::sheep])
        if (sheep->p.epldrng)
            for (const Cell near : CellRect{sheep->cell(), sheep->cell()}.inset({-1, -1}).cells())
                plan.dangers.insert(play.tileEngine.grid().wrapped(near));
        else if (!sheep->p.isEaten)
            plan.goals.insert(sheep->cell());
    return plan;
}

} // namespace

void graze(drive::Driver& driver) {
    const Play& play = currentPlay(driver);
    while (!play.isOver())
        takeStep(driver, play, grazingPlan(play));
}

void hunt(drive::Driver& driver, int goal) {
    constexpr int frameLimit = 10 * 60 * framesPerSecond;
    const Play& play = currentPlay(driver);
    while (!play.isOver() && play.gpState.curScore < goal && play.gpState.curFrame < frameLimit)
        takeStep(driver, play, huntingPlan(play));
}

} // namespace qdl
