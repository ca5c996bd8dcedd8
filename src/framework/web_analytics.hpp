#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qdl {

struct Context;

/// Posts to a link and later calls back with the response's text, or with nothing after an error.
using HttpPost = std::function<void(const std::string& link, std::function<void(std::optional<std::string>)> onAnswer)>;

/// Sends one app-view hit for `screen` to the web-analytics endpoint of the settings, if there is one.
void GATrack(const Context& context, std::string_view screen, const HttpPost& post);

} // namespace qdl
