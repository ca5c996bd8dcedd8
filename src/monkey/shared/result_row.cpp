/*
 * Builds a three-button result row with the places, scale and actions that a `ResultRow` supplies;
 * only the rating's action is set here. One random draw per call chooses between Menu and the
 * rating.
 */
#include "monkey/shared/result_row.hpp"

#include "framework/context.hpp"
#include "framework/dialogs/rate_request.hpp"
#include "framework/ui/button.hpp"
#include "framework/ui/theme.hpp"

namespace qdl {
namespace {

constexpr int rateOdds = 7;

} // namespace

void addResultRow(const Context& context, const Handle<Group>& parent, const ResultRow& row) {
    // Retry moves left exactly when the rating takes the middle, so both choices must use this one
    // draw. `row.toMenu` goes unused in that case.
    const bool offersRate = context.platform.random.oneIn(rateOdds);
    genButtonQDL(context, parent, theme::retry,
                 {.name = "retry",
                  .at = {offersRate ? row.left : row.middle, row.y},
                  .scale = row.scale,
                  .touchEnded = row.retry});
    if (offersRate)
        genButtonQDL(context, parent, theme::rate,
                     {.name = "rate", .at = {row.middle, row.y}, .scale = row.scale, .touchEnded = [&context] {
                          rateApp(context);
                      }});
    else
        genButtonQDL(context, parent, theme::back,
                     {.name = "menu", .at = {row.left, row.y}, .scale = row.scale, .touchEnded = row.toMenu});
    genButtonQDL(context, parent, theme::share,
                 {.name = "share", .at = {row.right, row.y}, .scale = row.scale, .touchEnded = row.share});
}

} // namespace qdl
