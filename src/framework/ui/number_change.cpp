/*
 * Steps a shown number towards its goal, with the text itself as the only record of how far it has
 * come.
 */
#include "framework/ui/number_change.hpp"

#include "framework/context.hpp"
#include "platform/base/parse_number.hpp"

#include <algorithm>

namespace qdl {

void numberChange(const Context& context, const Handle<Text>& text, int target, const NumberChange& change) {
    if (!text || context.clock.Tick % change.tickInterval != 0)
        return;
    const int shown = toNumber<int>(text->text()).value_or(0);
    if (shown == target)
        return;
    // From 12 to 20 in steps of 5, it shows 17 and then 20.
    text->setNumber(shown + std::clamp(target - shown, -change.step, change.step));
    context.GM.taud.playAny(change.sound, change.soundCount);
}

} // namespace qdl
