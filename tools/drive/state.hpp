#pragma once

#include "platform/device/device.hpp"
#include "platform/tilemap/grid.hpp"

#include <string>
#include <vector>

namespace qdl::drive {

/// Boxes are in content points.
struct SeenText {
    std::string text;
    Rect box;
};

struct SeenButton {
    std::string name;
    Rect box;
};

struct SeenSprite {
    std::string name;
    Cell cell;
    std::string sequence;
    bool isMoving = false;
    Rect box;
};

struct DeviceCall {
    std::string call;
    Fields arguments;
};

struct State {
    std::string scene;
    std::vector<SeenText> texts;
    std::vector<SeenButton> buttons; ///< Those that a touch would reach now.
    std::vector<SeenSprite> sprites; ///< On the map.
    std::vector<SeenButton> objects; ///< Named, in sight, and taking no touches: the actors of games without a map.
    std::vector<std::string> sounds; ///< Since the last state, such as "sfx_score".
    std::vector<DeviceCall> device;  ///< Since the last state.
    std::vector<std::string> missing;
};

/// The cells of one layer whose tiles have a certain property.
struct Cells {
    struct Entry {
        Cell cell;
        std::string value;
    };

    int width = 0;
    int height = 0;
    std::vector<Entry> entries;
};

} // namespace qdl::drive
