#pragma once

namespace qdl {

class ParticleSystem;
struct ImagePaths;

/// Makes the climbing game's type "party", from its game-play sheet of characters.
void genKfarParty(ParticleSystem& particles, const ImagePaths& paths);
/// Makes its type "prtc" + `skin`, for a tile skin from 1 to 8, from its sheet of props.
void genKfarParticle(ParticleSystem& particles, const ImagePaths& paths, int skin);

} // namespace qdl
