#pragma once

#include "platform/display/node.hpp"

#include <set>
#include <tuple>

namespace qdl {
class Assets;
} // namespace qdl

namespace qdl::drive {

/// Finds buttons that show a cell of a sheet on which nothing is drawn, and reports those cells as missing.
class BlankFrames {
public:
    explicit BlankFrames(Assets& assets) : assets_(assets) {}

    void inspect(const std::vector<Handle<Node>>& buttons);

private:
    Assets& assets_;
    std::set<std::tuple<std::string, int, int, int>> inspected_; ///< File, frame size and frame.
};

} // namespace qdl::drive
