#pragma once

#include "modes/sheep_objects.hpp"

#include <array>

namespace qdl::punch {

/// What can rise out of a hole. The values are an actor's `pattern`; the moles' are their order on the sheet.
enum class Kind { plain = 1, shy, quick, ninja, sleepy, miner, viking, bomb, bunny };

struct KindTraits {
    CharacterType characterType = characters::mole;
    Millis SpeedMod = 0ms; ///< Added to the time of its rise and its sinking.
    int StayMod = 0;       ///< Added to the frames that it stays up.
    int HitStayMod = 0;    ///< Added to the frames that it has stood when it is hit, so less than 0 keeps it up.
    int HPBase = 0;        ///< Its hit points are these and a random 1 to `HPRange`.
    int HPRange = 1;
    bool shifts = false; ///< When it survives a punch it jumps to another hole.
};

/// In the order of `Kind`.
inline constexpr std::array<KindTraits, 9> MoleProp{{
    {},
    {.SpeedMod = -45ms, .StayMod = -90},
    {.SpeedMod = -60ms},
    {.SpeedMod = -25ms, .StayMod = -15, .HitStayMod = -35, .HPBase = 1, .HPRange = 2, .shifts = true},
    {.SpeedMod = 150ms},
    {.SpeedMod = 60ms, .StayMod = 45, .HitStayMod = -15, .HPBase = 2, .HPRange = 3},
    {.SpeedMod = 120ms, .StayMod = 90, .HitStayMod = -35, .HPBase = 5, .HPRange = 7},
    {.characterType = characters::bomb, .SpeedMod = 30ms, .StayMod = -60},
    {.characterType = characters::bunny, .StayMod = -90},
}};

constexpr const KindTraits& traitsOf(Kind kind) {
    return MoleProp.at(static_cast<std::size_t>(kind) - 1);
}

} // namespace qdl::punch
