#pragma once

#include "platform/display/group.hpp"

namespace qdl {

struct Context;

struct NetworkRow {
    std::string title;
    std::string icon;                  ///< an asset of 128 points; without it the row shows a star
    std::optional<std::string> result; ///< none while nothing has been posted
};

/// The game network's own view: a modal list above all scenes, until its button "network.close" is pressed.
Handle<Group> showNetworkView(const Context& context, const std::vector<NetworkRow>& rows);

} // namespace qdl
