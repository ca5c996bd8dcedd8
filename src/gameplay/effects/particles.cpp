/*
 * Makes a game's particle types and emitters and starts bursts on them. createParticles has to run
 * first, as particleStart looks emitters up by the names given there. An emitter's parent decides
 * the coordinates in which a burst's `at` is read.
 */
#include "gameplay/effects/particles.hpp"

#include "gameplay/play.hpp"
#include "services/particles/particle_kinds.hpp"

namespace qdl {
namespace {

void createTypes(Play& play) {
    const std::string_view sheets = play.profile.particleSheets;
    for (const auto [kind, variants] : play.profile.particleTypes) {
        // A kind with 0 variants gets one unnumbered type and skips the loop; a kind with 3 gets
        // variants 1 to 3, each with the item theme of the requested tile set.
        if (variants == 0)
            genYRBliaParticle(play.particles, kind, sheets);
        for (int variant = 1; variant <= variants; ++variant)
            genYRBliaParticle(play.particles, kind, sheets,
                              {.variant = variant, .itemTheme = play.request.tileSet.items});
    }
}

void createEmitters(Play& play, const Handle<Group>& parent, std::initializer_list<const char*> names) {
    for (const char* name : names)
        play.particles.createEmitter(name, parent)->setPosition(play.screen.centre());
}

} // namespace

void particleStart(Play& play, const std::string& emitter, const std::string& type, const Burst& burst) {
    const auto source = play.particles.emitter(emitter);
    source->setPosition(burst.at);
    // Has to come before the attaching, or the new type would be dropped with the old ones.
    if (burst.detach)
        source->detachAll();
    play.particles.attach(emitter, type, {.rate = burst.rate, .duration = burst.duration, .delay = burst.delay});
    source->start(burst.once);
}

void aimAtPlayer(Play& play, Millis duration) {
    particleStart(play, "E15", "aim1", {.duration = duration, .once = false});
}

// A sheep of pattern 2 gives "wool2".
std::string woolOf(const Actor& sheep) {
    return "wool" + std::to_string(sheep.p.pattern);
}

void createParticles(Play& play) {
    createTypes(play);
    createEmitters(play, play.dispGroups.pc, {"E10", "E11"});
    createEmitters(play, play.dispGroups.pcf, {"E15"});
    createEmitters(play, play.sceneView, {"E20", "E21", "E30", "E40", "E50"});
    // "E31" to "E39" are made only with this flag, so bursts on them belong to modes that set it.
    if (play.tuning.addExtraEmitter)
        createEmitters(play, play.sceneView, {"E31", "E32", "E33", "E34", "E35", "E36", "E37", "E38", "E39"});
}

} // namespace qdl
