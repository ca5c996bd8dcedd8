#pragma once

namespace qdl {

struct Modules;

/// Installs the listeners that stay for the whole run.
void addAppListeners(Modules& app);

} // namespace qdl
