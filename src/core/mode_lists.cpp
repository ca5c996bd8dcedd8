/*
 * Keeps lists of numbers by mode: `get` leaves a missing list missing, while `set` goes through
 * `list`, which makes it.
 */
#include "core/mode_lists.hpp"

#include <utility>

namespace qdl {

int ModeLists::get(ModeCode mode, int index) const {
    const auto found = lists_.find(mode);
    if (found == lists_.end() || index < 1 || std::cmp_greater(index, length_))
        return initial_;
    return found->second[static_cast<std::size_t>(index - 1)];
}

void ModeLists::set(ModeCode mode, int index, int value) {
    // Index 0 wraps to a huge position here, so `at` throws std::out_of_range as it does past the
    // end.
    list(mode).at(static_cast<std::size_t>(index - 1)) = value;
}

void ModeLists::raise(ModeCode mode, int index, int value) {
    if (value > get(mode, index))
        set(mode, index, value);
}

std::vector<int>& ModeLists::list(ModeCode mode) {
    return lists_.try_emplace(mode, length_, initial_).first->second;
}

} // namespace qdl
