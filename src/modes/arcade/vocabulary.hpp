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

inline constexpr tiles::Run tIDCrash{472, 474}; ///< The wrecks of a machine or a board.

inline constexpr const char* itemSheet = "_acd_itm1";

/// The tile that shows a frame of the item sheet. Its first frames are the prizes of slot machines and boards.
constexpr int itemTile(int frame) {
    constexpr int tilesBefore = 576;
    return tilesBefore + frame;
}

} // namespace qdl::arcade
