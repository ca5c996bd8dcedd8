#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace qdl {

class ParticleSystem;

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

/// The folder and the start of the file names of the sheep family's sheets of particles, from which every app's
/// confetti is cut.
inline constexpr std::string_view sheepParticleSheets = "_imgYRBlia/YRBliashGP";

struct ParticleChoice {
    std::optional<int> variant;
    int itemTheme = 1; ///< Whose grass it is.
};

/// A particle type with its variants from 1, or none if it has no number.
struct ParticleTypeRow {
    ParticleKind kind;
    int variants = 0;
};

/// What the sheep's and the rabbit's play scenes make for every game, in this order.
inline constexpr auto playSceneParticles = std::to_array<ParticleTypeRow>({
    {ParticleKind::wool, 8},
    {ParticleKind::grass, 2},
    {ParticleKind::melon, 2},
    {ParticleKind::slash},
    {ParticleKind::bellwave},
    {ParticleKind::impact, 1},
    {ParticleKind::explosion},
    {ParticleKind::aim, 1},
    {ParticleKind::fail, 1},
    {ParticleKind::dash},
    {ParticleKind::smoke},
});

/// Makes a particle type from the cells of the sheep family's layout, on the sheets that `sheets` names as
/// `sheepParticleSheets` does. A melon of any other variant makes none.
void genYRBliaParticle(ParticleSystem& particles, ParticleKind kind, std::string_view sheets,
                       const ParticleChoice& choice = {});

} // namespace qdl
