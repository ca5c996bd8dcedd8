#pragma once

#include "platform/display/group.hpp"

#include <functional>
#include <string>

namespace qdl {

class Services;
struct Context;

/// The row of a monkey game's result screen: Menu, Retry and Share. One visit in seven offers a rating in the
/// middle instead, with Retry on the left and no Menu.
void addResultButtons(const Context& context, Services& services, const Handle<Group>& view,
                      std::function<std::string()> shareText);

} // namespace qdl
