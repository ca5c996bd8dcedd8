/*
 * Keeps explosions alive for a number of calls. `detonate` turns a bomb sheep into an `Explosion`,
 * `objExplode` shows it and puts it in `pool.expld`, and `applyExplosions` then hits actors,
 * counts down and drops what has run out.
 */
#include "gameplay/steps/explosions.hpp"

#include "gameplay/actors/actions.hpp"
#include "gameplay/effects/particles.hpp"
#include "gameplay/play.hpp"

#include <cstdlib>

namespace qdl {
namespace {

constexpr int bombDamage = 30;
constexpr int bombLife = 20; ///< Calls of `applyExplosions`.
// A range of 3 cells gives a scale of 1.5.
constexpr double blastScalePerCell = 0.5;

// The reach is a rectangle: a range of 2 by 2 covers 5 by 5 cells.
bool reaches(const Explosion& explosion, Cell cell) {
    const Cell offset = cell - explosion.cell;
    return std::abs(offset.x) <= explosion.range.x && std::abs(offset.y) <= explosion.range.y;
}

} // namespace

void objExplode(Play& play, const Explosion& explosion) {
    const Vec2 position = play.tileEngine.cellToScreen(explosion.cell);
    play.particles.emitter("E30")->setScale(explosion.range.x * blastScalePerCell);
    particleStart(play, "E30", "explosion", {.at = position, .rate = 8, .detach = true});
    particleStart(play, "E20", "wool2", {.at = position, .rate = 12, .detach = true});
    play.taud.play("explosion2");
    play.taud.play("smoke");
    play.pool.expld.push_back(explosion);
}

void detonate(Play& play, Actor& bombSheep) {
    if (!bombSheep.p.epldrng || bombSheep.p.isRemoving)
        return;
    // Set before the blast, so that a second call for the same sheep returns early.
    bombSheep.p.isRemoving = true;
    objExplode(play, {.cell = bombSheep.cell(), .range = *bombSheep.p.epldrng, .dmg = bombDamage, .counter = bombLife});
}

void applyExplosions(Play& play, const Actors& actors, std::optional<int> dmg) {
    for (Explosion& explosion : play.pool.expld) {
        const int damage = dmg.value_or(explosion.dmg);
        for (const auto& actor : actors)
            if (reaches(explosion, actor->cell()) && !actor->p.isHitten)
                objHit(play, *actor, {.range = {2, 2}, .dmg = damage, .time = knockTime(play, 3, 6)});
        // Counted once per call, whatever the number of actors, so calling for two lists in one
        // frame uses up two. An explosion with 1 left still hits before it goes.
        --explosion.counter;
    }
    std::erase_if(play.pool.expld, [](const Explosion& explosion) { return explosion.counter <= 0; });
}

} // namespace qdl
