/*
 * Writes the pad's direction to `dswp`, as a swipe does, but leaves `nswp` and `ntap` alone;
 * without a pad direction `dswp` keeps its last value.
 */
#include "gameplay/spare/pad_control.hpp"

#include "core/gm/run_state.hpp"
#include "gameplay/state.hpp"

namespace qdl {

void padControl(const UiState& ui, GpState& state) {
    if (!ui.ctrl_single)
        return;
    switch (*ui.ctrl_single) {
    case PadDirection::U: state.dswp = Direction::u; break;
    case PadDirection::D: state.dswp = Direction::d; break;
    case PadDirection::L: state.dswp = Direction::l; break;
    case PadDirection::R: state.dswp = Direction::r; break;
    }
}

} // namespace qdl
