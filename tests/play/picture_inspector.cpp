/*
 * Reduces whatever it is given, a stage tree or a map, to sheets and frame numbers, and passes
 * them all to inspectFrames, which reports the blank ones. Two caches last as long as the
 * inspector: the frames already looked at, and the bitmaps already loaded.
 */
#include "play/picture_inspector.hpp"

#include "framework/context.hpp"
#include "framework/maps/level_map.hpp"

#include <fmt/core.h>

namespace qdl {
namespace {

/// An arcade gadget shows this see-through frame where it is a mere touch target over its tile.
bool isTouchTarget(const Sheet& sheet, int frame) {
    return frame == 1 && sheet.file.ends_with("_acd_pp1.png");
}

// A set, so a tile laid many times is looked at once. Id 0 is an empty cell.
std::set<int> visibleTileIds(const MapData& map) {
    std::set<int> ids;
    for (const MapLayer& layer : map.layers)
        if (layer.isVisible)
            for (const Tile tile : layer.tiles)
                if (tile.id() != 0)
                    ids.insert(tile.id());
    return ids;
}

} // namespace

void PictureInspector::inspectStage() {
    inspect(driver_.platform().stage.root());
}

void PictureInspector::inspect(const Handle<Node>& node) {
    if (!node)
        return;
    if (const auto sprite = node.as<Sprite>()) {
        for (const Sequence& sequence : sprite->sequences())
            inspectFrames(sprite->sheet(), sequence.frames);
    } else if (const auto image = node.as<Image>()) {
        inspectFrames(image->sheet(), std::array{image->sheetFrame()});
    } else if (const auto map = node.as<TileMap>()) {
        inspectTiles(map->data(), driver_.context().globals.tileSet.world);
    }
    // Asked of every kind of node, so children of a sprite or map that is also a group are reached
    // too.
    if (const Group* group = node->asGroup())
        for (const auto& child : group->children())
            inspect(child);
}

void PictureInspector::inspectTiles(const MapData& map, int theme) {
    auto images = themedTileSets(driver_.context().GM, {theme, theme, theme});
    for (const int id : visibleTileIds(map)) {
        const auto& [firstId, set] = *map.tileSetOf(id);
        const int side = static_cast<int>(set->tileSize.x);
        // A themed image wins; a set without one is entered with its own image.
        const std::string& image = images.try_emplace(set->name, set->image).first->second;
        // Frames count from 1: with a first id of 65, tile 70 is frame 6.
        inspectFrames({image, side, side}, std::array{id - firstId + 1});
    }
}

void PictureInspector::inspectFrames(const Sheet& sheet, std::span<const int> frames) {
    const std::string grid = fmt::format("{}, {} x {}", sheet.file, sheet.frameWidth, sheet.frameHeight);
    // The insert comes first, so a frame met again is skipped before its picture is opened and is
    // reported once at most.
    for (const int frame : frames)
        if (inspected_[grid].insert(frame).second && !isTouchTarget(sheet, frame) && isBlank(sheet, frame))
            driver_.platform().assets.reportMissing(fmt::format("{}: frame {} is blank", grid, frame));
}

bool PictureInspector::isBlank(const Sheet& sheet, int frame) {
    const auto file = driver_.platform().assets.findImage(sheet.file, 1);
    // A file that is not found, or a frame outside the sheet, counts as blank and so is reported
    // as well.
    if (!file || !sheet.hasFrame(frame))
        return true;
    if (!bitmaps_.contains(sheet.file))
        bitmaps_.emplace(sheet.file, Bitmap::load(file->path));
    return bitmaps_.at(sheet.file).isBlank(sheet.uv(frame));
}

} // namespace qdl
