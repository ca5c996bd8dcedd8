#pragma once

#include "gameplay/map/tile_ids.hpp"

/// The layers, tiles and sheets that the arcade's games and its rooms agree on.
namespace qdl::arcade {

inline constexpr int backdropLayer = 1;
inline constexpr int decorationLayer = 2;
inline constexpr int propLayer = 3;
inline constexpr int gadgetLayer = 4;
inline constexpr int overlayLayer = 5; ///< Reel symbols and cracks.
inline constexpr int prizeLayer = 6;
inline constexpr int markerLayer = 8;

// Tiles that the games put into a room.
inline constexpr tiles::Run tIDCrash{472, 474}; ///< The wrecks of a machine or a board.
inline constexpr int tIDCrack = 469; ///< A board's first crack. The deeper ones follow, and run on into the wrecks.
inline constexpr int usedOutletTile = 588; ///< A slot machine's outlet that has let out a prize.
inline constexpr int firstBoardTile = 637; ///< A board of type 1; the other types follow.

inline constexpr const char* itemSheet = "_acd_itm1";

// Frames of the item sheet, which come before the first of a kind; its first frames are the prizes of slot machines
// and boards.
inline constexpr int framesBeforeShells = 24;   ///< Capsules, by type.
inline constexpr int framesBeforePrizes = 30;   ///< What capsules hold, by prize row.
inline constexpr int framesBeforeBalloons = 48; ///< By kind.

/// The tile that shows a frame of the item sheet.
constexpr int itemTile(int frame) {
    constexpr int tilesBefore = 576;
    return tilesBefore + frame;
}

} // namespace qdl::arcade
