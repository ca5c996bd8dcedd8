#include "framework/dialogs/message.hpp"

#include "framework/context.hpp"
#include "framework/dialogs/dialog.hpp"
#include "framework/ui/button.hpp"
#include "framework/ui/labels.hpp"
#include "framework/ui/purse_views.hpp"
#include "framework/ui/theme.hpp"

namespace qdl {
namespace {

// The alert, about the centre of the screen.
constexpr Vec2 alertTitlePlace{0, -86};
constexpr double alertTitleWidth = 300;
constexpr double alertHeadingSize = 30;
constexpr Vec2 alertTextBox{276, 96};
constexpr std::array rewardPlaces{Vec2{-80, 92}, Vec2{60, 92}};
constexpr Vec2 okInset{60, 30}; ///< from the bottom right corner

Callback answer(const Handle<Group>& layer, MessageTrigger* trigger, int button) {
    return [=] {
        if (trigger)
            *trigger = button;
        layer->remove();
    };
}

} // namespace

void showQDLMessage(const Context& context, const MessageOptions& options) {
    const auto layer = genModalLayer(context, options.group);
    DialogContent content{options.ttl, options.msg, options.tsize};
    for (int number = 1; const std::string& caption : options.btntxt) {
        content.buttons.push_back({fmt::format("message.{}", number), caption, answer(layer, options.trigger, number)});
        ++number;
    }
    genDialog(context, layer, content);
}

void showQDLAlert(const Context& context, const AlertOptions& options) {
    const Screen& screen = context.platform.screen;
    const auto layer = genModalLayer(context, options.group);
    const auto alert = layer->makeAt<Group>(screen.centre());
    genImageQDL(context, alert, theme::strip)->rotation = 90;
    genLine(alert, options.ttl, alertTitlePlace, alertTitleWidth, {.size = alertHeadingSize});
    genFittedLabel(alert, options.msg, Rect::around({}, alertTextBox), {.size = options.tsize});
    for (std::size_t index = 0; index < std::min(options.rewards.size(), rewardPlaces.size()); ++index)
        resourceTable(context, alert, options.rewards[index], alertHeadingSize)->setPosition(rewardPlaces[index]);
    const auto ok = genButtonQDL(context, layer, theme::back,
                                 {.name = "ok", .at = Vec2{screen.DR, screen.DB} - okInset, .shortcuts = {true, true}});
    ok->touchEnded = [&context, trigger = options.trigger, close = answer(layer, options.trigger, 1)] {
        if (trigger)
            context.platform.console.line("pressed");
        close();
    };
}

} // namespace qdl
