#pragma once

#include "platform/tilemap/map_data.hpp"

namespace qdl {

/// The tiles in the text of a layer. Throws Error unless there are exactly `count`, and takes no more memory than
/// the text itself accounts for.
std::vector<Tile> decodeTiles(std::string_view text, std::string_view encoding, std::string_view compression,
                              std::size_t count);

} // namespace qdl
