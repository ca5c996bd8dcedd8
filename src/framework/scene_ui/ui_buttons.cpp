#include "framework/scene_ui/ui_buttons.hpp"

#include "framework/context.hpp"
#include "framework/ui/effects.hpp"
#include "framework/ui/theme.hpp"

#include <algorithm>

namespace qdl {
namespace {

/// How a button answers the finger. All of them click when it lifts.
enum class Tag { darkens, springs, still };

struct Look {
    UiButtonId id;
    const char* name;
    SheetCell cell;
    Tag tag = Tag::springs;
    double scale = 1;
};

using enum UiButtonId;

constexpr std::array looks{
    Look{pas, "pas", theme::pause},
    Look{rsm, "rsm", theme::resume},
    Look{rst, "rst", theme::roundRetry, Tag::springs, 0.75},
    Look{rtn, "rtn", theme::menu, Tag::springs, 0.75},
    Look{nxt, "nxt", theme::smallNext},
    Look{hlp, "hlp", theme::help},
    Look{stn, "stn", theme::settings},
    Look{crd, "crd", theme::credits},
    Look{ccl, "ccl", theme::close},
    Look{msc, "msc", theme::music, Tag::darkens},
    Look{sfx, "sfx", theme::effects, Tag::darkens},
    Look{rat, "rat", theme::smallRate},
    Look{hpg, "hpg", theme::moreGames},
    Look{sbg, "sbg", theme::reportFault},
    Look{sgt, "sgt", theme::suggest},
    Look{pfb, "pfb", theme::socialPage, Tag::springs, 0.75},
    Look{ptt, "ptt", theme::microblog, Tag::springs, 0.75},
    Look{pwb, "pwb", theme::chineseMicroblog, Tag::springs, 0.75},
    Look{gf1, "gf1", theme::promoFrame, Tag::still, 1.05},
    Look{gf2, "gf2", theme::promoFrame, Tag::still, 1.05},
    Look{gf3, "gf3", theme::promoFrame, Tag::still, 1.05},
    Look{clr, "clr", theme::moreGames},
    Look{fel, "fel", theme::moreGames},
};

const Look& lookOf(UiButtonId id) {
    return looks.at(std::ranges::find(looks, id, &Look::id) - looks.begin());
}

void showTouch(Timeline& timeline, const Handle<Node>& button, const Look& look, bool isPressed) {
    if (look.tag == Tag::darkens) {
        buttonFX(timeline, button, isPressed ? ButtonEffect::press : ButtonEffect::release);
    } else if (look.tag == Tag::springs && isPressed) {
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
    button->setScale(look.scale);
    button->onEvent = [this, id](TouchPhase phase) { onEvent(id, phase); };
    return buttons_[id] = button;
}

Handle<WidgetButton> UiButtons::operator[](UiButtonId id) const {
    const auto found = buttons_.find(id);
    return found == buttons_.end() ? Handle<WidgetButton>() : found->second;
}

void UiButtons::onEvent(UiButtonId id, TouchPhase phase) const {
    showTouch(context_.platform.plain, buttons_.at(id), lookOf(id), phase == TouchPhase::began);
    if (phase == TouchPhase::ended) {
        context_.GM.taud.play("click");
        dispatch(id);
    }
}

} // namespace qdl
