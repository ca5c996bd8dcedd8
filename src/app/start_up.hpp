#pragma once

namespace qdl {

struct Modules;

/// Takes freshly built modules to the first scene. No step waits, and none that fails stops the others.
void startUp(Modules& app);

} // namespace qdl
