#pragma once

#include "monkey/flying/flying_run.hpp"
#include "platform/display/group.hpp"
#include "platform/physics/body.hpp"

#include <functional>
#include <string>

namespace qdl {

struct Context;

/// The cell of item `number` of part slot `slot` (from 0), in the pictures of the monkey or of the shop.
SheetCell partCell(std::size_t slot, int number, bool isIcon = false);

/// The name of item `number` of slot `slot` (from 0), on the monkey and in the shop's rows.
std::string itemName(std::size_t slot, int number);

/// `newKYChr`: the monkey of the outfit, five parts centred on the group's origin and stacked by their layers,
/// which swing back while `velocity` rises and forward while it falls fast. The caller places the group.
Handle<Group> newKYChr(const Context& context, const Handle<Group>& parent, const FlyingRun& run,
                       std::function<Vec2()> velocity);

} // namespace qdl
