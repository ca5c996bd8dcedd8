/*
 * Shows modal messages, device alerts and reward notices, each on a modal layer of its own.
 * Messages and alerts become a DialogContent for genDialog, while the reward notice builds its
 * frame itself to make room for what was won. Buttons are numbered from 1, and a press reports its
 * number through a trigger or a callback and removes the layer.
 */
#include "framework/dialogs/message.hpp"

#include "framework/context.hpp"
#include "framework/dialogs/dialog.hpp"
#include "framework/ui/button.hpp"
#include "framework/ui/labels.hpp"
#include "framework/ui/panel_frame.hpp"
#include "framework/ui/purse_views.hpp"
#include "framework/ui/theme.hpp"
#include "platform/device/alert_box.hpp"

namespace qdl {
namespace {

// The alert, about the centre of its frame. It has the frame of all dialogs, large enough to hold what was won.
constexpr double rewardSize = 30;
// The text ends at y 14, which leaves the rewards their row at y 46, above the button at y 112.
constexpr Rect alertTextBox{-158, panelTopUnderTitle, 158, 14};
constexpr std::array rewardPlaces{Vec2{-80, 46}, Vec2{60, 46}};
constexpr Vec2 okPlace{112, 112}; ///< on the frame, where the screen's corner would put it over a counter

// Everything is captured by value, since the press comes after the caller has returned. The
// trigger may be null; otherwise its target is written at the press and must still exist then.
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
    // Numbers follow the order of the captions, and genDialog puts the first on the right, so
    // "message.1" is the rightmost button.
    for (int number = 1; const std::string& caption : options.btntxt) {
        content.buttons.push_back({fmt::format("message.{}", number), caption, answer(layer, options.trigger, number)});
        ++number;
    }
    genDialog(context, layer, content);
}

void showDeviceAlert(const Context& context, const Alert& alert) {
    const std::vector<std::string>& captions = alert.buttons.empty() ? Alert().buttons : alert.buttons;
    if (captions.size() > mostDialogButtons)
        return showAlertBox(context.platform.stage, context.platform.plain, alert);
    const auto layer = genModalLayer(context, context.platform.stage.root());
    DialogContent content{alert.title, alert.message};
    for (int number = 1; const std::string& caption : captions) {
        // The handler keeps its own copy of the alert for the later press. The layer goes in any
        // case, but the callback is skipped when it is unset or its owner has died in the
        // meantime.
        content.buttons.push_back({fmt::format("alert.{}", number), caption, [layer, alert, number] {
                                       layer->remove();
                                       if (alert.onButton && alert.owner.isAlive())
                                           alert.onButton(number);
                                   }});
        ++number;
    }
    genDialog(context, layer, content);
}

void showQDLAlert(const Context& context, const AlertOptions& options) {
    const Screen& screen = context.platform.screen;
    const auto layer = genModalLayer(context, options.group);
    const auto alert = genPanelFrame(context, layer, screen.centre());
    genPanelTitle(context, alert, options.ttl);
    genFittedLabel(alert, options.msg, alertTextBox, {.size = options.tsize});
    // Stops at the two places there are, so a third reward would not be shown.
    for (std::size_t index = 0; index < std::min(options.rewards.size(), rewardPlaces.size()); ++index)
        resourceTable(context, alert, options.rewards[index], rewardSize)->setPosition(rewardPlaces[index]);
    // The only button takes both the back and the confirm shortcut.
    const auto ok = genButtonQDL(context, alert, theme::back, {.name = "ok", .at = okPlace, .shortcuts = {true, true}});
    ok->touchEnded = [&context, trigger = options.trigger, close = answer(layer, options.trigger, 1)] {
        if (trigger)
            context.platform.console.line("pressed");
        close();
    };
}

} // namespace qdl
