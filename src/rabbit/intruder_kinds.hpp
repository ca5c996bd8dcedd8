/*
 * Holds the constant table of intruder kinds, with timings and trait names for three sub-levels in
 * each row. It is plain data built at compile time, and its names are views of string literals, so
 * they stay valid for the whole run.
 */
#pragma once

#include "platform/time/millis.hpp"

#include <array>
#include <string_view>

namespace qdl {

/// One kind of intruder: its row on the sheet and, for each sub-level 1 to 3, how it moves.
struct IntruderKind {
    std::string_view name; ///< The `hostile` property of its marker.
    int idx = 0;
    // Index 0 belongs to sub-level 1, so SlimeS at sub-level 2 reads index 1, 325 ms.
    std::array<Millis, 3> mvSpd;
    std::array<int, 3> mvCD;
    int actCD = 10;
    std::array<std::string_view, 3> moveTrait;
    // Rows that leave it out, such as CactusS, keep this default.
    std::string_view abilityTrait = "none";
};

// Rows are filled by position, so the order of the fields matters. The idx is the place in the
// table plus one: tHostile[3] is GhostS with 4.
inline constexpr auto tHostile = std::to_array<IntruderKind>({
    {"CactusS", 1, {410ms, 325ms, 300ms}, {10, 10, 10}, 10, {"Bounce", "Bounce", "Bounce"}},
    {"SlimeS", 2, {400ms, 325ms, 300ms}, {120, 120, 120}, 10, {"Normal", "Normal", "Normal"}, "spitSlime"},
    {"JellyfishS", 3, {400ms, 325ms, 300ms}, {10, 10, 10}, 10, {"FloatWander", "FloatApproach", "Wander"}, "Fly"},
    {"GhostS", 4, {600ms, 600ms, 600ms}, {120, 120, 120}, 10, {"Float1D", "Chase", "Chase"}},
    {"OctapusS", 5, {400ms, 325ms, 300ms}, {10, 10, 10}, 10, {"Normal", "Normal", "Normal"}},
    {"RobotS", 6, {475ms, 325ms, 300ms}, {10, 10, 10}, 10, {"Route", "Route", "Route"}},
    {"PuppetS", 7, {400ms, 325ms, 300ms}, {10, 10, 10}, 10, {"ChargeWait", "Normal", "Normal"}, "Revive"},
    {"SpiderS", 8, {400ms, 325ms, 300ms}, {10, 10, 10}, 10, {"Normal", "Normal", "Normal"}, "spitWeb"},
    {"FrogS", 9, {400ms, 325ms, 300ms}, {10, 10, 10}, 10, {"Strike", "Strike", "Strike"}},
    {"MouseS", 10, {400ms, 325ms, 300ms}, {10, 10, 10}, 10, {"Flee", "Normal", "FloatFlee"}, "DropItem"},
    {"BirdS", 11, {400ms, 325ms, 300ms}, {10, 10, 10}, 10, {"FloatWander_Rot", "Float1D_Rot", "OneWay"}, "Fly"},
    {"WolfS", 12, {400ms, 325ms, 300ms}, {240, 10, 10}, 120, {"Dive", "Strike", "Track"}},
});

} // namespace qdl
