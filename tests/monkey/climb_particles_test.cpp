/*
 * Registers two particle types and looks them up by name: the skin's type is "prtc" followed by
 * the number passed in, so 8 gives prtc8, while the party's name is fixed.
 */
#include "core/gm/configuration.hpp"
#include "monkey/climbing/climb_particles.hpp"
#include "platform/base/random.hpp"
#include "platform/particles/particle_system.hpp"

#include <gtest/gtest.h>

namespace qdl {
namespace {

TEST(ClimbParticles, NameTheSkinsTypeAfterItsNumber) {
    Random random(1);
    ParticleSystem particles(random);
    genKfarParticle(particles, {.pthim = "_imgKfar/", .shwd = "KfarshWD"}, 8);
    genKfarParty(particles, {.pthim = "_imgKfar/", .shgp = "KfarshGP"});

    for (const char* name : {"prtc8", "party"})
        EXPECT_TRUE(particles.hasType(name)) << name;
}

} // namespace
} // namespace qdl
