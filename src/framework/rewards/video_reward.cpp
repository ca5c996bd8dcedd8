/*
 * Leads from the video button over the offer, the video and the thanks to the card pick. The steps
 * do not call one another: each message reports its button in a trigger, and the end of the video
 * sets a flag. `pollVideoReward` reads these and starts the next step, so the chain moves only
 * while it is called.
 */
#include "framework/context.hpp"
#include "framework/dialogs/message.hpp"
#include "framework/rewards/rewards.hpp"
#include "framework/ui/button.hpp"
#include "framework/ui/theme.hpp"
#include "framework/util/checks.hpp"

namespace qdl {
namespace {

void offerVideo(const Context& context) {
    const Texts& texts = context.texts;
    showQDLMessage(context, {.group = messageGroup(context),
                             .ttl = texts.get("Ads", "tvidreq"),
                             .msg = texts.get("Ads", "cvidreq"),
                             .btntxt = {texts.get("Ads", "bvidreqok"), texts.get("Ads", "bvidreqno")},
                             .trigger = &context.GM.trgMSG_VidAdReq});
    context.framework.ads.removeHouseBanner();
}

void thankForWatching(const Context& context) {
    const Texts& texts = context.texts;
    showQDLMessage(context, {.group = messageGroup(context),
                             .ttl = texts.get("Ads", "tviddn"),
                             .msg = texts.get("Ads", "cviddn"),
                             .btntxt = {texts.get("Ads", "bviddnok")},
                             .trigger = &context.GM.trgMSG_VidAdDone});
}

void onVideoButton(const Context& context) {
    if (checkConnection(context))
        offerVideo(context);
    else
        context.platform.device.showAlert(
            {.title = context.texts.get("System", "tcnctfail"), .message = context.texts.get("System", "ccnctfail")});
    // Logged with or without a connection, so the event counts taps and not offers.
    context.log.logEvent("tap_vRwd");
}

// True for the first button alone. Any answer is cleared by reading it, so a "no" is used up too,
// and an empty trigger compares unequal to 1.
bool takeYes(MessageTrigger& trigger) {
    return std::exchange(trigger, std::nullopt) == 1;
}

} // namespace

void genButtonVideoReward(const Context& context, const Handle<Group>& parent, const Handle<Group>& msgGroup, Vec2 at,
                          double scale) {
    // `messageGroup` prefers this group, so the offer and the thanks both appear in it.
    context.framework.grpMsg = msgGroup;
    // A flag or answer left from before would otherwise let the next poll start a step of the
    // chain without a new video.
    context.globals.Ads_VideoCompleted = false;
    context.GM.trgMSG_VidAdReq.reset();
    context.GM.trgMSG_VidAdDone.reset();
    genButtonQDL(context, parent, theme::videoReward,
                 {.name = "video", .at = at, .scale = scale, .touchEnded = [&context] { onVideoButton(context); }});
}

void pollVideoReward(const Context& context) {
    // The flag is lowered as it is read, so one video brings one message of thanks.
    if (std::exchange(context.globals.Ads_VideoCompleted, false))
        thankForWatching(context);
    // After a yes to the offer, the answer to the thanks is not read in this round and waits in
    // its trigger for the next poll.
    if (takeYes(context.GM.trgMSG_VidAdReq))
        context.framework.ads.showRewardedVideo();
    else if (takeYes(context.GM.trgMSG_VidAdDone))
        showRewardChoice(context);
}

} // namespace qdl
