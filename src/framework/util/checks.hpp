#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qdl {

struct Context;

/// Whether a probe host answers; with none set, whether the local services are up. Blocks for up to 2 s a host.
bool checkConnection(const Context& context);

/// Whether there is such a file in `folder`, or without one among the assets.
bool checkFile(const Context& context, const std::string& name,
               const std::optional<std::filesystem::path>& folder = {});

} // namespace qdl
