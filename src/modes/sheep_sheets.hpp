#pragma once

#include "platform/display/sprite.hpp"

#include <vector>

namespace qdl {

struct ModeTuning;
struct SequenceNames;

/// How the characters lie on the sheep family's sheets. A set is one character, counted from 1.
enum class SheetKind {
    yorbel,       ///< Sheep: a side, a front and a back row for each set.
    yjodan,       ///< Sheep for shearing, laid out the same.
    wolf3d,       ///< One wolf in the same layout, each row spanning two of the sheet.
    wolf,         ///< Wolves from the side, a row for each set.
    addon_s2h,    ///< Riders, a row for each set.
    addon_s2w,    ///< The rocket.
    kadrip,       ///< Monkeys, a pair of frames for each set.
    yorbel_punch, ///< The punching sheep, a strip for each set.
    mole_punch,   ///< Moles, rabbits and bombs.
    gadget,       ///< A still picture; the set is its frame.
};

/// The sequences of one character. A sprite starts on the first.
std::vector<Sequence> genSpriteSet(SheetKind kind, int set, const SequenceNames& names, const ModeTuning& tuning);

} // namespace qdl
