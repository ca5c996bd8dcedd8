#include "platform/base/random.hpp"
#include "platform/particles/particle_system.hpp"
#include "services/particles/particle_kinds.hpp"

#include <gtest/gtest.h>

namespace qdl {
namespace {

TEST(ParticleKinds, CarryTheirVariantInTheNameOnlyIfTheyHaveVariants) {
    Random random(1);
    ParticleSystem particles(random);
    genYRBliaParticle(particles, ParticleKind::smoke, sheepParticleSheets);
    genYRBliaParticle(particles, ParticleKind::impact, sheepParticleSheets, {.variant = 1});
    genYRBliaParticle(particles, ParticleKind::clash, sheepParticleSheets, {.variant = 2});
    genYRBliaParticle(particles, ParticleKind::melon, sheepParticleSheets, {.variant = 3});

    for (const char* name : {"smoke", "impact1", "clash"})
        EXPECT_TRUE(particles.hasType(name)) << name;
    EXPECT_FALSE(particles.hasType("melon3"));
}

} // namespace
} // namespace qdl
