#pragma once

#include "platform/display/group.hpp"
#include "platform/display/text.hpp"

namespace qdl {

struct Context;

struct RibbonOptions {
    Vec2 at;
    double scale = 1;    ///< Of the whole banner; 1 is 48 points high.
    double widest = 300; ///< Points of the banner at this scale, beyond which the title is made smaller.
};

/// The one look of every dialog's title: the words on the theme's ribbon, which grows with them. Screens have lettered
/// banners instead (`genTitle`).
Handle<Group> genRibbonTitle(const Context& context, const Handle<Group>& parent, std::string title,
                             RibbonOptions options);

} // namespace qdl
