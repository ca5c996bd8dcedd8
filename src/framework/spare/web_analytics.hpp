#pragma once

#include <string_view>

namespace qdl {

struct Context;

/// Sends one app-view hit for `screen` to the web-analytics endpoint of the settings, if there is one.
void GATrack(const Context& context, std::string_view screen);

} // namespace qdl
