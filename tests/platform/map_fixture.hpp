#pragma once

#include <fmt/core.h>

#include <string>

namespace qdl::test {

/// A map of 42-point tiles whose tile 2 is solid. `layers` are its layer elements.
inline std::string tmx(int width, int height, const std::string& layers) {
    return fmt::format(R"(<map orientation="orthogonal" width="{}" height="{}" tilewidth="42" tileheight="42">
        <tileset firstgid="1" name="ground" tilewidth="42" tileheight="42">
          <image source="tiles.png" width="512" height="512"/>
          <tile id="0"><properties/></tile>
          <tile id="1"><properties><property name="solid" value="false"/></properties></tile>
        </tileset>{}</map>)",
                       width, height, layers);
}

inline std::string layer(const std::string& data, const std::string& format = R"(encoding="csv")") {
    return fmt::format("<layer><data {}>{}</data></layer>", format, data);
}

} // namespace qdl::test
