#pragma once

namespace qdl {

struct GpState;
struct UiState;

/// Steers by the button pad, for a mode that shows one (see `genController`).
void padControl(const UiState& ui, GpState& state);

} // namespace qdl
