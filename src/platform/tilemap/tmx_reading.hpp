#pragma once

#include "platform/tilemap/map_data.hpp"

#include <pugixml.hpp>

/// What the readers of maps and of tile sets share. All throw Error with the reason; the caller adds the file.
namespace qdl {

class Assets;

pugi::xml_document parseXml(const std::string& text);
/// A whole-number attribute that must lie from `least` to `most`; an absent one reads as 0.
int wholeAttribute(pugi::xml_node element, const char* name, int least, int most);
Vec2 pointAttributes(pugi::xml_node element, const char* xName, const char* yName);
Vec2 readTileSize(pugi::xml_node element);
Properties readProperties(pugi::xml_node element);
/// The asset name of `relative`, which is written in `file`. Throws an Error if it lies outside the assets.
std::string besides(const std::string& file, const std::string& relative);

/// `file` is the one in which `element` stands.
TileSet readTileSet(pugi::xml_node element, const std::string& file, Assets& assets);

} // namespace qdl
