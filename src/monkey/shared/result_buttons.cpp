#include "monkey/shared/result_buttons.hpp"

#include "framework/context.hpp"
#include "framework/dialogs/rate_request.hpp"
#include "framework/game_flow.hpp"
#include "framework/ui/button.hpp"
#include "framework/ui/theme.hpp"
#include "framework/util/text_format.hpp"
#include "services/services.hpp"

namespace qdl {
namespace {

constexpr int rateOffer = 7;            ///< one visit in so many
constexpr double rowScale = 0.9;        // three buttons in a row of 320 points, with room between them
constexpr double rowLift = 96;          ///< of the row's middle above the visible bottom, clear of a banner
constexpr double rowLiftFirstPaid = 30; ///< the same in the first paid edition (`APP_PLUS` 1)
constexpr double leftInset = 48;        ///< of the left button's middle from the visible left edge
constexpr double middleShift = -18;     ///< of the middle button from the centre line
constexpr double rightInset = 63;       ///< of the Share button's middle from the visible right edge

} // namespace

void addResultButtons(const Context& context, Services& services, const Handle<Group>& view,
                      std::function<std::string()> shareText, std::optional<double> rowY) {
    const Screen& screen = context.platform.screen;
    const double row = rowY.value_or(screen.DB - (context.build.APP_PLUS == 1 ? rowLiftFirstPaid : rowLift));
    const Vec2 left{screen.DL + leftInset, row};
    const Vec2 middle{screen.DCX + middleShift, row};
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
                  .at = {screen.DR - rightInset, row},
                  .scale = rowScale,
                  .touchEnded = [&services, view = Handle<Group>(view), shareText = std::move(shareText)] {
                      services.share.init(view, shareText());
                  }});
}

std::string resultShareText(const Context& context, std::string_view score) {
    const auto& texts = context.GM.monkeyShareTexts;
    const auto board = static_cast<std::size_t>(context.globals.lldbid - 1);
    return replaceText(board < texts.size() ? texts[board] : "", "SCORE", score);
}

} // namespace qdl
