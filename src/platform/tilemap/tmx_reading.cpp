/*
 * Reads the XML parts that maps and tile sets have in common into plain data. readTileSet is the
 * main path: it takes the sizes first, then the image, from which the number of tiles follows, and
 * last the properties and animations of single tiles. Numbers read through wholeAttribute are held
 * to a range, and file names go through besides, which resolves them against the file they stand
 * in.
 */
#include "platform/tilemap/tmx_reading.hpp"

#include "platform/base/assets.hpp"
#include "platform/base/error.hpp"
#include "platform/base/parse_number.hpp"
#include "platform/base/png_header.hpp"
#include "platform/base/quote_input.hpp"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace qdl {
namespace {

constexpr int largestPicture = 16384; // Points.
constexpr int mostTiles = 1 << 20;

/// For the older files that do not say how large their image is.
Vec2 sizeOfPng(const std::string& image, Assets& assets) {
    const auto file = assets.find(image);
    // A missing file and one without a readable PNG size both end up empty here and share the
    // error below.
    const auto size = file ? claimedPngSize(*file) : std::nullopt;
    if (!size || std::max(size->x, size->y) > largestPicture)
        throw Error(image + " is no PNG image of a usable size");
    return *size;
}

/// Six hex digits, as "ff00ff" or "#ff00ff".
unsigned colorKeyOf(std::string_view text) {
    constexpr std::size_t hexDigits = 6;
    if (text.starts_with('#'))
        text.remove_prefix(1);
    unsigned key = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), key, 16);
    // All three tests are needed: "ff00fg" has six characters and parses without a fault, but
    // reading stops before the g.
    if (text.size() != hexDigits || fault != std::errc() || end != text.data() + text.size())
        throw Error("the trans of <image> must be six hex digits");
    return key;
}

void readImage(TileSet& set, pugi::xml_node image, const std::string& file, Assets& assets) {
    set.image = besides(file, image.attribute("source").value());
    set.imageSize = {static_cast<double>(wholeAttribute(image, "width", 0, largestPicture)),
                     static_cast<double>(wholeAttribute(image, "height", 0, largestPicture))};
    // An absent width or height reads as 0, and one of them is enough to take both from the PNG.
    if (set.imageSize.x == 0 || set.imageSize.y == 0)
        set.imageSize = sizeOfPng(set.image, assets);
    if (const std::string_view key = image.attribute("trans").value(); !key.empty())
        set.colorKey = colorKeyOf(key);

    // The spacing lies between tiles, so the last one needs none after it, and adding one spacing
    // to the room makes up for that. With room 100, margin 2, spacing 1 and tile 16 this is 99 /
    // 17, so 5 tiles fit. A margin larger than the room would go below zero and gives 0.
    const auto fitting = [&set](double room, double tile) {
        return std::max(static_cast<int>((room - set.margin + set.spacing) / (tile + set.spacing)), 0);
    };
    set.columns = fitting(set.imageSize.x, set.tileSize.x);
    // Sides of at most 16384 and tiles of at least 1 keep the product within 2^28, which fits an
    // int.
    set.tileCount = set.columns * fitting(set.imageSize.y, set.tileSize.y);
}

void readTile(TileSet& set, pugi::xml_node tile) {
    const int number = wholeAttribute(tile, "id", 0, mostTiles);
    // Tiles without properties get no entry, so that propertiesOf finds nothing for them.
    if (Properties properties = readProperties(tile); !properties.empty())
        set.properties[number] = std::move(properties);
    // Frames are added in file order. A duration that is absent, zero or negative becomes 1 ms.
    for (const pugi::xml_node frame : tile.child("animation").children("frame"))
        set.animations[number].push_back(
            {wholeAttribute(frame, "tileid", 0, mostTiles), Millis(std::max(frame.attribute("duration").as_int(), 1))});
}

} // namespace

pugi::xml_document parseXml(const std::string& text) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result)
        throw Error(fmt::format("{} at byte {}", result.description(), result.offset));
    return document;
}

int wholeAttribute(pugi::xml_node element, const char* name, int least, int most) {
    // An absent attribute counts as 0, so a least value of 1, as for the tile size, makes the
    // attribute compulsory.
    const auto value = toNumber<int>(element.attribute(name).as_string("0"));
    if (!value || *value < least || *value > most)
        throw Error(fmt::format("the {} of <{}> must be from {} to {}", name, element.name(), least, most));
    return *value;
}

Vec2 pointAttributes(pugi::xml_node element, const char* xName, const char* yName) {
    const Vec2 point{element.attribute(xName).as_double(), element.attribute(yName).as_double()};
    // The length is not finite if either coordinate is infinite or NaN, so one test covers both.
    // Absent attributes, or an absent element such as <tileoffset>, give 0.
    if (!std::isfinite(length(point)))
        throw Error(fmt::format("the {} or {} of <{}> is no number", xName, yName, element.name()));
    return point;
}

Vec2 readTileSize(pugi::xml_node element) {
    return {static_cast<double>(wholeAttribute(element, "tilewidth", 1, largestPicture)),
            static_cast<double>(wholeAttribute(element, "tileheight", 1, largestPicture))};
}

Properties readProperties(pugi::xml_node element) {
    Properties properties;
    for (const pugi::xml_node property : element.child("properties").children("property"))
        properties.set(property.attribute("name").value(),
                       property.attribute("value").as_string(property.child_value()));
    return properties;
}

std::string besides(const std::string& file, const std::string& relative) {
    // Normalising comes before the check, so that ".." is resolved first: "../tiles/a.png" written
    // in "maps/town.tmx" becomes "tiles/a.png".
    std::string path = (std::filesystem::path(file).parent_path() / relative).lexically_normal();
    if (!isAssetName(path))
        throw Error(fmt::format("{} lies outside the assets", quoteInput(relative)));
    return path;
}

TileSet readTileSet(pugi::xml_node element, const std::string& file, Assets& assets) {
    // readImage counts the tiles from the tile size, margin and spacing, so these must be filled
    // in before it is called.
    TileSet set{.name = element.attribute("name").value(),
                .tileSize = readTileSize(element),
                .drawOffset = pointAttributes(element.child("tileoffset"), "x", "y"),
                .margin = wholeAttribute(element, "margin", 0, largestPicture),
                .spacing = wholeAttribute(element, "spacing", 0, largestPicture)};
    // A collection of single images has none; it serves objects, which are read but not drawn.
    if (const pugi::xml_node image = element.child("image"))
        readImage(set, image, file, assets);
    for (const pugi::xml_node tile : element.children("tile"))
        readTile(set, tile);
    return set;
}

} // namespace qdl
