/*
 * Builds a three-button row for a result screen and wires each button to its action. One random
 * draw per call decides the layout. The tap handlers run later and hold references, so `context`
 * and `services` have to outlive the buttons.
 */
#include "monkey/shared/result_buttons.hpp"

#include "framework/context.hpp"
#include "framework/dialogs/rate_request.hpp"
#include "framework/game_flow.hpp"
#include "framework/ui/button.hpp"
#include "framework/ui/theme.hpp"
#include "services/services.hpp"

namespace qdl {
namespace {

constexpr int rateOffer = 7;     ///< one visit in so many
constexpr double rowScale = 0.9; // three buttons in a row of 320 points, with room between them

} // namespace

void addResultButtons(const Context& context, Services& services, const Handle<Group>& view,
                      std::function<std::string()> shareText, std::optional<double> rowY) {
    const Screen& screen = context.platform.screen;
    // With `DB` at 480 the row is at 450 when `APP_PLUS` is 1, else at 384; a given `rowY`
    // overrides both.
    const double row = rowY.value_or(screen.DB - (context.build.APP_PLUS == 1 ? 30 : 96));
    const Vec2 left{screen.DL + 48, row};
    const Vec2 middle{screen.DCX - 18, row};
    // Drawn once for both choices below, so Retry and the second button cannot take the same
    // place.
    const bool offersRate = context.platform.random.oneIn(rateOffer);
    genButtonQDL(context, view, theme::retry,
                 {.name = "retry", .at = offersRate ? left : middle, .scale = rowScale, .touchEnded = [&context] {
                      crossFadeTo(context, context.GM.scngp, leavingTime);
                  }});
    if (offersRate)
        genButtonQDL(context, view, theme::rate,
                     {.name = "rate", .at = middle, .scale = rowScale, .touchEnded = [&context] { rateApp(context); }});
    else
        genButtonQDL(context, view, theme::back,
                     {.name = "menu", .at = left, .scale = rowScale, .touchEnded = [&context] { goToMenu(context); }});
    genButtonQDL(context, view, theme::share,
                 {.name = "share",
                  .at = {screen.DR - 63, row},
                  .scale = rowScale,
                  .touchEnded = [&services, view = Handle<Group>(view), shareText = std::move(shareText)] {
                      // The text is made at each tap, not when the row is built; an empty
                      // `shareText` would throw here.
                      services.share.init(view, shareText());
                  }});
}

} // namespace qdl
