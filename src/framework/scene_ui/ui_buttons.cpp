/*
 * Builds the buttons of a scene from a constant table and routes their touches. `add` looks up the
 * row for an id, makes the widget, stores its handle under that id and points the widget's
 * `onEvent` back here. On each event the same id finds both the row and the stored handle, so the
 * feedback fits the button. When the finger lifts, the click plays and then the dispatcher gets
 * the id.
 */
#include "framework/scene_ui/ui_buttons.hpp"

#include "framework/context.hpp"
#include "framework/ui/effects.hpp"
#include "framework/ui/theme.hpp"

#include <algorithm>

namespace qdl {
namespace {

/// How a button answers the finger. All of them click when it lifts.
enum class Feel { darkens, springs, still };

// The defaults describe the common case, so a row names a feel or scale only where it differs.
struct Look {
    UiButtonId id;
    const char* name;
    SheetCell cell;
    Feel feel = Feel::springs;
    double scale = 1;
};

using enum UiButtonId;

constexpr double largeAsRound = 0.75; ///< brings a large picture to the size of the round buttons
constexpr double promoFrameScale = 1.05;

constexpr std::array looks{
    Look{pas, "pas", theme::pause},
    Look{rsm, "rsm", theme::resume},
    Look{rst, "rst", theme::roundRetry, Feel::springs, largeAsRound},
    Look{rtn, "rtn", theme::menu, Feel::springs, largeAsRound},
    Look{nxt, "nxt", theme::smallNext},
    Look{hlp, "hlp", theme::help},
    Look{stn, "stn", theme::settings},
    Look{crd, "crd", theme::credits},
    Look{ccl, "ccl", theme::close},
    Look{msc, "msc", theme::music, Feel::darkens},
    Look{sfx, "sfx", theme::effects, Feel::darkens},
    Look{rat, "rat", theme::smallRate},
    Look{hpg, "hpg", theme::moreGames},
    Look{sbg, "sbg", theme::reportFault},
    Look{sgt, "sgt", theme::suggest},
    Look{pfb, "pfb", theme::socialPage, Feel::springs, largeAsRound},
    Look{ptt, "ptt", theme::microblog, Feel::springs, largeAsRound},
    Look{pwb, "pwb", theme::chineseMicroblog, Feel::springs, largeAsRound},
    Look{gf1, "gf1", theme::promoFrame, Feel::still, promoFrameScale},
    Look{gf2, "gf2", theme::promoFrame, Feel::still, promoFrameScale},
    Look{gf3, "gf3", theme::promoFrame, Feel::still, promoFrameScale},
    Look{clr, "clr", theme::moreGames},
    Look{fel, "fel", theme::moreGames},
};

// An id without a row, such as `language`, makes the index equal to the table's size, and `at`
// then throws instead of reading past the end.
const Look& lookOf(UiButtonId id) {
    return looks.at(std::ranges::find(looks, id, &Look::id) - looks.begin());
}

// A darkening button needs both calls, as the release undoes the press. A springing one gets a
// single effect at the press and nothing later. Every phase but `began` arrives here as not
// pressed.
void showTouch(Timeline& timeline, const Handle<Node>& button, const Look& look, bool isPressed) {
    if (look.feel == Feel::darkens) {
        buttonFX(timeline, button, isPressed ? ButtonEffect::press : ButtonEffect::release);
    } else if (look.feel == Feel::springs && isPressed) {
        // A press in mid-spring would otherwise spring back to the wrong size for good.
        timeline.cancelTransitions(button);
        button->setScale(look.scale);
        buttonFX(timeline, button, ButtonEffect::elastic);
    }
}

} // namespace

Handle<WidgetButton> UiButtons::add(const Handle<Group>& parent, UiButtonId id, Vec2 at) {
    const Look& look = lookOf(id);
    const auto button = parent->makeAt<WidgetButton>(at, sheetOf(context_.GM, look.cell), look.cell.frame);
    button->name = look.name;
    button->shortcuts.back = id == pas || id == rsm || id == ccl; // Escape pauses, closes a panel, or goes on.
    button->setScale(look.scale);
    // The handler keeps a plain `this`, so this object must stay in place for as long as the
    // button can receive touches.
    button->onEvent = [this, id](TouchPhase phase) { onEvent(id, phase); };
    // Adding an id again replaces the stored handle; lookups and feedback then go to the newer
    // button.
    return buttons_[id] = button;
}

Handle<WidgetButton> UiButtons::operator[](UiButtonId id) const {
    const auto found = buttons_.find(id);
    return found == buttons_.end() ? Handle<WidgetButton>() : found->second;
}

// `at` relies on the id having gone through `add`. The action is dispatched last, when the effect
// and the click have already been requested.
void UiButtons::onEvent(UiButtonId id, TouchPhase phase) const {
    showTouch(context_.platform.plain, buttons_.at(id), lookOf(id), phase == TouchPhase::began);
    if (phase == TouchPhase::ended) {
        context_.GM.taud.play("click");
        dispatch(id);
    }
}

} // namespace qdl
