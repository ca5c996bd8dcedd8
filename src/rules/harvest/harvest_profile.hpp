#pragma once

#include "framework/ui/sheet_cell.hpp"
#include "gameplay/profile.hpp"
#include "rules/harvest/intruder_kinds.hpp"

#include <span>
#include <string_view>

namespace qdl {

/// The layers that a harvest map's tiles are read from, by number.
struct HarvestLayers {
    int walls = 0;     ///< Walls, pipes, gates, keys, power tiles, warps and power-ups.
    int crops = 0;     ///< Crops and star dots.
    int spawns = 0;    ///< Where the player and the intruders start.
    int steers = 0;    ///< Turning marks, and the facing of a starting intruder.
    int pairs = 0;     ///< The number of a warp in its pair, and an intruder's sub-level.
    int freeMarks = 0; ///< Where a "none" of "prop" keeps a cell free of planted crops.
};

/// The tile ids that the harvest writes, by what they show.
struct HarvestTiles {
    int rotatingArrow = 0; ///< Plus the direction number, 1 up to 4 left.
    int multiCrop = 0;     ///< Plus the fruits left, less one.
    int mostFruits = 4;    ///< That a multi crop's tiles show; a plant said to hold more holds this many.
    int chargeIdle = 0;    ///< A charge tile, and one lit after a visit.
    int chargeLit = 0;
    int shieldIdle = 0; ///< The same for the shield, and for the jump.
    int shieldLit = 0;
    int jumpIdle = 0;
    int jumpLit = 0;
    int stubs = 0; ///< The first id of the bitten ground; one of the next `stubVariants` is drawn.
    int stubVariants = 0;
    int planted = 0; ///< The first id of a planted crop; one of the next `plantedVariants` is drawn.
    int plantedVariants = 1;
    int harvested = 0; ///< What a swept crop leaves: the first id, and how many follow it.
    int harvestedVariants = 0;
    /// An eaten plain crop, a spent sweep and a multi crop's last fruit leave their ground, or the bare plant, behind;
    /// otherwise their cell is left empty.
    bool eatenCropLeavesGround = false;
    int gateIcons = 60;           ///< Plus the pair: the icon of an opened gate, on the sheet of extra items.
    int firstItemTile = 145;      ///< Of the item set, whose frames are the crops' icons.
    int firstExtraItemTile = 433; ///< Of the set of extra items, whose frames are the keys' icons.
    int firstPlainCropTile = 1;   ///< Of the set whose frames are the plain crops' icons.
};

/// The names that the statuses go by in a family's maps.
struct HarvestWords {
    std::string_view shield; ///< The tile that halts the player and makes it untouchable.
    std::string_view web;    ///< The tile that holds it until it has tapped itself free.
};

/// What differs between the families that harvest: the same game, with other numbers and names.
struct HarvestProfile {
    HarvestLayers layers;
    HarvestTiles tiles;
    HarvestWords words;
    std::string_view respawn; ///< The `respawn` tag of the player's start.
    std::span<const IntruderKind> intruders;
    std::string_view intruderSheet;
    /// The icons of eaten crops, by the number of the land's theme: plain ones by the world's, others by the items'.
    SheetCell plainCrops;
    SheetCell specialCrops;
    SheetCell extraItems; ///< The icons of keys and opened gates.
    SequenceNames sequences;
    /// The player plays its eating sequence on a crop, in place of its walk.
    bool playsEatingSequence = false;
    SequenceFamily standing; ///< Of the intruders, when a vine holds them.
    SequenceFamily victory;
};

} // namespace qdl
