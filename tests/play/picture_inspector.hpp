#pragma once

#include "desktop/graphics/bitmap.hpp"
#include "drive/driver.hpp"
#include "platform/display/sheet.hpp"

#include <map>
#include <set>

namespace qdl {

class Node;
struct MapData;

/// Opens the picture files behind what an app has made, and reports every cell with nothing on it as missing.
class PictureInspector {
public:
    explicit PictureInspector(drive::Driver& driver) : driver_(driver) {}

    /// All that is on the stage, shown or hidden: images, every frame of every sequence, and the tiles of maps.
    void inspectStage();
    /// The tiles of the visible layers, as they look in `theme`.
    void inspectTiles(const MapData& map, int theme);
    void inspectFrames(const Sheet& sheet, std::span<const int> frames);

private:
    void inspect(const Handle<Node>& node);
    bool isBlank(const Sheet& sheet, int frame);

    drive::Driver& driver_;
    std::map<std::string, Bitmap> bitmaps_;
    std::map<std::string, std::set<int>> inspected_; ///< Frames, by file and frame size.
};

} // namespace qdl
