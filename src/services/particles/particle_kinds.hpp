#pragma once

#include <optional>
#include <string_view>

namespace qdl {

class ParticleSystem;
struct ImagePaths;

/// A type is named after its kind. Where a comment gives variants, the number follows: "wool3".
enum class ParticleKind {
    party,
    clash,
    air_pushout,
    shine_blue,
    shine_yellow,
    debris_board, ///< 1 to 8
    confetti,     ///< 1 or 2
    grass,        ///< 1 or 2
    melon,        ///< 1 the pieces, 2 the juice
    slash,
    wool, ///< 1 to 8, a sheep's pattern
    bellwave,
    explosion,
    impact, ///< any or none
    aim,    ///< any or none
    fail,   ///< any or none
    dash,   ///< any or none
    smoke,  ///< any or none
};

/// The folder and the start of the file names of the sheets that the sheep family's particles are cut from. The
/// rabbit's scene uses them too.
inline constexpr std::string_view sheepParticleSheets = "_imgYRBlia/YRBliashGP";

struct ParticleChoice {
    std::optional<int> variant;
    int itemTheme = 1;       ///< Whose grass it is.
    std::string_view sheets; ///< The folder and the start of the file names, such as `sheepParticleSheets`.
};

/// Makes a particle type from the sheep family's cells, on the sheets that `choice` names. A melon of any other variant
/// makes none.
void genYRBliaParticle(ParticleSystem& particles, ParticleKind kind, const ParticleChoice& choice);

/// Makes the climbing game's type "party", from its game-play sheet of characters.
void genKfarParty(ParticleSystem& particles, const ImagePaths& paths);
/// Makes its type "prtc" + `skin`, for a tile skin from 1 to 8, from its sheet of props.
void genKfarParticle(ParticleSystem& particles, const ImagePaths& paths, int skin);

} // namespace qdl
