/*
 * Makes buttons out of promotion rows, whose touch runs `openPromotion` to open the link and log
 * the tap.
 */
#include "services/ads/promotion_button.hpp"

#include "framework/context.hpp"

namespace qdl {

void openPromotion(const Context& context, const PromotionRow& row, std::string_view tapEvent) {
    context.platform.device.openURL(row.link);
    if (!tapEvent.empty())
        context.log.logEvent(tapEvent, {{"appName", row.app}});
}

Handle<Button> genPromotionButton(const Context& context, const Handle<Group>& parent, const SheetCell& picture,
                                  const PromotionRow& row, std::string_view tapEvent, ButtonOptions options) {
    // Replaces any `touchEnded` the caller had set. The row is copied into the handler, so a
    // temporary row will do, but `context` is held by reference and must outlive the button.
    options.touchEnded = [&context, row, tapEvent] { openPromotion(context, row, tapEvent); };
    return genButtonQDL(context, parent, picture.inFile(row.creative), std::move(options));
}

} // namespace qdl
