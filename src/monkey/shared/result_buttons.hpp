#pragma once

#include "platform/display/group.hpp"

#include <functional>
#include <optional>
#include <string>

namespace qdl {

class Services;
struct Context;

/// The row of a monkey game's result screen: Menu, Retry and Share. One visit in seven offers a rating in the
/// middle instead, with Retry on the left and no Menu. By default the row stands above the banner of the free
/// edition; `rowY` places it elsewhere.
void addResultButtons(const Context& context, Services& services, const Handle<Group>& view,
                      std::function<std::string()> shareText, std::optional<double> rowY = {});

} // namespace qdl
