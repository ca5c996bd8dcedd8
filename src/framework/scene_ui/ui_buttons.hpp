#pragma once

#include "platform/display/group.hpp"
#include "platform/widgets/widget_button.hpp"

#include <map>

namespace qdl {

struct Context;

/// The buttons of the scene UI. The scripted player knows them by these names.
enum class UiButtonId {
    pas,      ///< pause
    rsm,      ///< resume
    rst,      ///< retry
    rtn,      ///< return to the menu
    nxt,      ///< next level
    hlp,      ///< help panel
    stn,      ///< settings panel
    crd,      ///< credits panel
    ccl,      ///< close the panel
    msc,      ///< mute the music
    sfx,      ///< mute the effects
    rat,      ///< rate the app
    hpg,      ///< home page
    sbg,      ///< report a fault
    sgt,      ///< make a suggestion
    pfb,      ///< social page
    ptt,      ///< microblog
    pwb,      ///< Chinese microblog
    gf1,      ///< first promoted app
    gf2,      ///< second one
    gf3,      ///< third one
    clr,      ///< debug: clear the level
    fel,      ///< debug: fail it
    language, ///< language choice

    // Actions that no button bears so far.
    stt, ///< shop
    vid, ///< this app's trailer
    trl, ///< the first trailer
    adl, ///< the app of the large creative
    adb, ///< the app of the banner creative
    eml, ///< mail; does nothing
    r,   ///< push `GM.rmo` to the right
    l,   ///< push it to the left
};

/// Makes the buttons of one scene UI, gives them their feedback, and hands their taps to one dispatcher.
class UiButtons {
public:
    using Dispatcher = std::function<void(UiButtonId)>;

    UiButtons(const Context& context, Dispatcher dispatcher) : context_(context), dispatcher_(std::move(dispatcher)) {}

    Handle<WidgetButton> add(const Handle<Group>& parent, UiButtonId id, Vec2 at);
    /// A false handle if this scene UI has no such button.
    Handle<WidgetButton> operator[](UiButtonId id) const;
    void dispatch(UiButtonId id) const { dispatcher_(id); }

private:
    void onEvent(UiButtonId id, TouchPhase phase) const;

    const Context& context_;
    Dispatcher dispatcher_;
    std::map<UiButtonId, Handle<WidgetButton>> buttons_;
};

} // namespace qdl
