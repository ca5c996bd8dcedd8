/*
 * Pairs a currency's icon with an amount, once for the live purse and once for a reward. Both
 * write the number a single time, when they are made.
 */
#include "framework/ui/purse_views.hpp"

#include "framework/context.hpp"
#include "framework/ui/button.hpp"
#include "framework/ui/labels.hpp"
#include "framework/ui/theme.hpp"

namespace qdl {
namespace {

constexpr Vec2 amountBox{120, 48};
constexpr double iconOffset = -20;
// The box is 120 wide, so its left edge, where the digits begin, lies at 70 - 60 = 10. Only the
// icon's offset grows with `scale`.
constexpr double amountOffset = 70; ///< to the centre of its box

} // namespace

StatusInfo genStatusInfo(const Context& context, const Handle<Group>& parent, Currency kind,
                         const StatusInfoOptions& options) {
    const auto icon = genButtonQDL(context, parent, theme::iconOf(kind), {.at = options.at, .scale = options.scale});
    // With the default gap the box ends 12 + 60 = 72 points right of the icon's centre, and longer
    // numbers grow to the left from there.
    const auto amount = genLabel(parent, std::to_string(context.GM.cur_currency[kind]), options.at + options.gap,
                                 {.size = options.fontSize,
                                  .color = kind == Currency::coin ? theme::paleYellow : theme::tokenRed,
                                  .align = Align::right,
                                  .width = amountBox.x,
                                  .height = amountBox.y});
    return {icon, amount};
}

Handle<Group> resourceTable(const Context& context, const Handle<Group>& parent, Reward reward, double fontSize,
                            double scale) {
    const auto line = parent->make<Group>();
    genLine(line, std::to_string(reward.amount), {amountOffset, 0}, amountBox.x,
            {.size = fontSize, .align = Align::left});
    genImageQDL(context, line, theme::iconOf(reward.currency), {.at = {iconOffset * scale, 0}, .scale = scale});
    return line;
}

} // namespace qdl
