#pragma once

namespace qdl {

struct Context;

/// For the `onButton` of a native alert: its first button clicks like one of ours.
void onAlertButton(const Context& context, int button);

} // namespace qdl
