#pragma once

namespace qdl::soak {

/// Aborts the process unless it is called again before a generous amount of processor time has been used. A busy
/// machine therefore does not set it off, but an endless loop does.
void feedWatchdog();

} // namespace qdl::soak
