/*
 * Turns map and tile set documents into MapData, and keeps each loaded map and each external tile
 * set under its file name. The header is read first, because its size fixes how many tiles every
 * layer must hold. The children then follow in document order, each with its templates filled in
 * before its objects are read. Tile sets are sorted after that walk, and only then can tiles be
 * matched to their sets for the check on image collections. An error inside a template or an
 * external tile set gathers the names of both files on its way out.
 */
#include "platform/tilemap/map_loader.hpp"

#include "platform/base/assets.hpp"
#include "platform/base/error.hpp"
#include "platform/base/quote_input.hpp"
#include "platform/tilemap/tile_decoding.hpp"
#include "platform/tilemap/tmx_reading.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace qdl {
namespace {

constexpr int longestSide = 4096;               // Cells.
// Four layers of 1024 by 1024 cells reach this limit exactly and are still accepted.
constexpr std::size_t mostTilesInMap = 1 << 22; // Over all layers.

/// Runs `read` on the root element of `file`, and names the file in any error.
template <class Read>
auto readXmlFile(Assets& assets, const std::string& file, const char* root, Read read) {
    // This stands outside the try block, so an error from the asset read itself passes on without
    // the prefix added below.
    const std::string text = assets.read(file);
    try {
        const pugi::xml_document document = parseXml(text);
        if (!document.child(root))
            throw Error(fmt::format("there is no <{}>", root));
        // The document is destroyed on return, so `read` must copy whatever it wants to keep and
        // return no node.
        return read(document.child(root));
    } catch (const Error& error) {
        throw Error(fmt::format("{}: {}", file, error.what()));
    }
}

bool isNamed(pugi::xml_node element, std::string_view name) {
    return element.name() == name;
}

bool isLayer(pugi::xml_node element) {
    return isNamed(element, "layer") || isNamed(element, "objectgroup");
}

MapData readHeader(pugi::xml_node map) {
    if (std::string_view(map.attribute("orientation").value()) != "orthogonal")
        throw Error("only orthogonal maps are supported");
    if (map.attribute("infinite").as_bool())
        throw Error("infinite maps are not supported");
    if (!map.child("group").empty() || !map.child("imagelayer").empty())
        throw Error("group layers and image layers are not supported");

    MapData data{wholeAttribute(map, "width", 1, longestSide), wholeAttribute(map, "height", 1, longestSide),
                 readTileSize(map), readProperties(map)};
    const auto layerCount = static_cast<std::size_t>(std::count_if(map.begin(), map.end(), isLayer));
    if (layerCount == 0)
        throw Error("the map has no layer");
    // `layerCount` comes first so that the whole product is computed as std::size_t and not as
    // int.
    if (layerCount * data.width * data.height > mostTilesInMap)
        throw Error("the map is too large");
    return data;
}

/// Gives `object` the attributes and properties of `model` that it does not set itself.
void inherit(pugi::xml_node object, pugi::xml_node model) {
    for (const pugi::xml_attribute attribute : model.attributes())
        if (object.attribute(attribute.name()).empty())
            object.append_copy(attribute);
    pugi::xml_node own = object.child("properties") ? object.child("properties") : object.append_child("properties");
    for (const pugi::xml_node property : model.child("properties").children())
        own.prepend_copy(property); // Of two with one name, the later counts.
}

// Follows one level only: an object already has a `template` attribute, so that of its model is
// never copied over it.
void applyTemplates(pugi::xml_node layer, const std::string& mapFile, Assets& assets) {
    for (const pugi::xml_node object : layer.children("object"))
        if (const pugi::xml_attribute source = object.attribute("template"))
            readXmlFile(assets, besides(mapFile, source.value()), "template",
                        [object](pugi::xml_node root) { inherit(object, root.child("object")); });
}

/// A tile set without an image of its own serves objects only: its tiles could not be drawn.
void refuseImageCollections(const MapData& data) {
    for (const MapLayer& layer : data.layers)
        for (const Tile tile : layer.tiles)
            if (const PlacedTileSet* set = data.tileSetOf(tile.id()); set != nullptr && set->tiles->image.empty())
                throw Error(fmt::format("the tile set {} is a collection of images, which layers cannot use",
                                        quoteInput(set->tiles->name)));
}

MapObject readObject(pugi::xml_node object) {
    const Vec2 size = pointAttributes(object, "width", "height");
    // An object that shows a tile stands on its position; any other hangs from it.
    const Vec2 corner = pointAttributes(object, "x", "y") - Vec2{0, object.attribute("gid").empty() ? 0 : size.y};
    // `class` counts only where the object has no `type` attribute.
    return {object.attribute("name").value(), object.attribute("type").as_string(object.attribute("class").value()),
            Rect::around(corner + size / 2, size), readProperties(object)};
}

MapLayer readLayer(pugi::xml_node element, std::size_t cellCount) {
    MapLayer layer{element.attribute("name").value(), element.attribute("visible").as_bool(true),
                   element.attribute("opacity").as_double(1), pointAttributes(element, "offsetx", "offsety"),
                   readProperties(element)};
    if (isNamed(element, "layer")) {
        const pugi::xml_node data = element.child("data");
        layer.tiles = decodeTiles(data.child_value(), data.attribute("encoding").as_string("xml"),
                                  data.attribute("compression").value(), cellCount);
    }
    // Gives a layer of objects its empty cells. The painter indexes the tiles of any visible layer
    // without checking their number, so every layer needs the full count.
    layer.tiles.resize(cellCount);
    for (const pugi::xml_node object : element.children("object"))
        layer.objects.push_back(readObject(object));
    return layer;
}

} // namespace

const MapData& MapLoader::load(const std::string& file) {
    if (const auto known = maps_.find(file); known != maps_.end())
        return known->second;

    MapData loaded = readXmlFile(assets_, file, "map", [&](pugi::xml_node map) {
        MapData data = readHeader(map);
        for (const pugi::xml_node element : map.children()) {
            applyTemplates(element, file, assets_);
            if (isLayer(element))
                data.layers.push_back(readLayer(element, static_cast<std::size_t>(data.width) * data.height));
            else if (isNamed(element, "tileset"))
                data.tileSets.push_back(
                    {wholeAttribute(element, "firstgid", 1, Tile::highestId), tileSetOf(element, file)});
        }
        std::ranges::sort(data.tileSets, {}, &PlacedTileSet::firstId);
        refuseImageCollections(data);
        return data;
    });
    // Stored only once everything has been read, so a failed load leaves no entry and can be tried
    // again. Later insertions into a std::map do not move its elements, so references returned
    // earlier stay valid.
    return maps_[file] = std::move(loaded);
}

// A set embedded in a map is built for that map alone, while an external one is shared by all maps
// that name its file.
std::shared_ptr<const TileSet> MapLoader::tileSetOf(const pugi::xml_node& element, const std::string& mapFile) {
    if (element.attribute("source").empty())
        return std::make_shared<TileSet>(readTileSet(element, mapFile, assets_));

    const std::string file = besides(mapFile, element.attribute("source").value());
    auto& set = tileSets_[file];
    // If reading throws, the empty pointer stays in the map, and this test makes the next request
    // read the file again.
    if (!set)
        set = std::make_shared<TileSet>(readXmlFile(
            assets_, file, "tileset", [&](pugi::xml_node root) { return readTileSet(root, file, assets_); }));
    return set;
}

} // namespace qdl
