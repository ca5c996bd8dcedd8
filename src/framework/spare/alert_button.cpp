/*
 * Plays the click for button index 1 of an alert and ignores every other index.
 */
#include "framework/spare/alert_button.hpp"

#include "framework/context.hpp"

namespace qdl {

void onAlertButton(const Context& context, int button) {
    if (button == 1)
        context.GM.taud.play("click");
}

} // namespace qdl
