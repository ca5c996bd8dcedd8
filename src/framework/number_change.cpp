/*
 * Moves a displayed number towards its target by one bounded step at a time, with a sound for each
 * step.
 */
#include "framework/number_change.hpp"

#include "framework/context.hpp"

#include <algorithm>
#include <charconv>

namespace qdl {

void numberChange(const Context& context, const Handle<Text>& text, int target, const NumberChange& change) {
    if (!text || context.clock.Tick % change.tickInterval != 0)
        return;
    const std::string_view digits = text->text();
    // Stays 0 if the text does not begin with a number.
    int shown = 0;
    std::from_chars(digits.begin(), digits.end(), shown);
    if (shown == target)
        return;
    // With step 4, a 10 heading for 25 becomes 14; from 22 it goes straight to 25, never past it.
    text->setNumber(shown + std::clamp(target - shown, -change.step, change.step));
    context.GM.taud.playAny(change.sound, change.soundCount);
}

} // namespace qdl
