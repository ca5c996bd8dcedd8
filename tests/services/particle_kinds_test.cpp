#include "core/gm/configuration.hpp"
#include "platform/base/random.hpp"
#include "platform/particles/particle_system.hpp"
#include "services/particles/particle_kinds.hpp"

#include <gtest/gtest.h>

namespace qdl {
namespace {

TEST(ParticleKinds, CarryTheirVariantInTheNameOnlyIfTheyHaveVariants) {
    Random random(1);
    ParticleSystem particles(random);
    genYRBliaParticle(particles, ParticleKind::smoke, {.sheets = sheepParticleSheets});
    genYRBliaParticle(particles, ParticleKind::impact, {.variant = 1, .sheets = sheepParticleSheets});
    genYRBliaParticle(particles, ParticleKind::clash, {.variant = 2, .sheets = sheepParticleSheets});
    genYRBliaParticle(particles, ParticleKind::melon, {.variant = 3, .sheets = sheepParticleSheets});
    genKfarParticle(particles, {.pthim = "_imgKfar/", .shwd = "KfarshWD"}, 8);

    for (const char* name : {"smoke", "impact1", "clash", "prtc8"})
        EXPECT_TRUE(particles.hasType(name)) << name;
    EXPECT_FALSE(particles.hasType("melon3"));
}

} // namespace
} // namespace qdl
