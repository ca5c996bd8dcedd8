#pragma once

#include "core/purse.hpp"
#include "platform/display/group.hpp"
#include "platform/display/sprite.hpp"
#include "platform/display/text.hpp"

namespace qdl {

struct Context;

struct StatusInfoOptions {
    Vec2 at;          ///< Of the icon.
    double scale = 1; ///< Of the icon.
    double fontSize = 24;
    Vec2 gap{12, 8}; ///< From the icon to the centre of the amount's box, which is 120 by 48 and right-aligned.
};

/// A read-out of the live purse. It does not follow the purse: its owner steps `amount`.
struct StatusInfo {
    Handle<Sprite> icon;
    Handle<Text> amount;
};

StatusInfo genStatusInfo(const Context& context, const Handle<Group>& parent, Currency kind,
                         const StatusInfoOptions& options);

/// An icon left of the group's origin and an amount right of it.
Handle<Group> resourceTable(const Context& context, const Handle<Group>& parent, Reward reward, double fontSize,
                            double scale = 1);

} // namespace qdl
