#pragma once

#include "platform/display/text.hpp"

#include <string_view>

namespace qdl {

struct Context;

struct NumberChange {
    int step = 5;
    std::string_view sound = "coin"; ///< a stem of the sound table
    int soundCount = 4;              ///< how many of its variants to draw from
    int tickInterval = 3;            ///< frames between steps
};

/// Called once a frame, counts the number that `text` shows towards `target`, with a sound for each step.
void numberChange(const Context& context, const Handle<Text>& text, int target, const NumberChange& change = {});

} // namespace qdl
