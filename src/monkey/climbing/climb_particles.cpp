/*
 * Defines the climbing game's particle types, the confetti and the debris of each tile skin. Both
 * take their frames from the last column of a sheet of 32-point cells.
 */
#include "monkey/climbing/climb_particles.hpp"

#include "core/gm/configuration.hpp"
#include "platform/display/sprite.hpp"
#include "platform/particles/particle_system.hpp"
#include "services/particles/particle_presets.hpp"

#include <fmt/format.h>

#include <array>

namespace qdl {
namespace {

using namespace presets;

/// The climbing game keeps its particles down the last column of its sheets.
ParticleType downLastColumn(std::string file, int firstRow, int count, const ParticleParameters& preset) {
    ParticleType type{.sheet = {std::move(file), 32, 32}, .parameters = preset};
    // Frames count from 1 along the rows, so the last cell of a row is the row times the columns:
    // with 8 columns, row 3 gives frame 24.
    for (const int row : frameRun(firstRow, count))
        type.frames.push_back(row * type.sheet.columns());
    return type;
}

} // namespace

void genKfarParty(ParticleSystem& particles, const ImagePaths& paths) {
    particles.createType("party", downLastColumn(paths.pthim + paths.shgp + "_chr.png", 1, 4, genParty));
}

void genKfarParticle(ParticleSystem& particles, const ImagePaths& paths, int skin) {
    const std::array presetOfWorld{&genLeaf, &genSmoke, &genDebris, &genDebris};
    // Skins 5 to 8 wrap round to the presets of 1 to 4.
    const ParticleParameters& preset = *presetOfWorld.at(modulo(skin - 1, static_cast<int>(presetOfWorld.size())));
    // Each skin owns two rows: skin 3 has 5 and 6, skin 8 has 15 and 16.
    particles.createType(fmt::format("prtc{}", skin),
                         downLastColumn(paths.pthim + paths.shwd + "_pp1.png", 2 * skin - 1, 2, preset));
}

} // namespace qdl
