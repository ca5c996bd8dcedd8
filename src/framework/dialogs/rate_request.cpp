/*
 * Asks the player to rate the app and leads through the steps that follow. The state is kept per
 * version in the save box, and both the decision to ask and the form on show are derived from it.
 * Accepting moves it from notAsked to checking or done, and from done to closed, after which that
 * version is not asked about again. The dialog's group is held in context.framework.grprat, which
 * keeps a second one from opening on top.
 */
#include "framework/dialogs/rate_request.hpp"

#include "framework/context.hpp"
#include "framework/dialogs/dialog.hpp"
#include "framework/ui/images.hpp"
#include "framework/ui/purse_views.hpp"
#include "framework/util/checks.hpp"

namespace qdl {
namespace {

constexpr Reward ratingBonus{Currency::token, 25};
constexpr Vec2 bonusPlace{106, 70}; ///< above the right button
constexpr double bonusSize = 28;
constexpr double bonusIconScale = 0.7;
constexpr Millis timeToRate = 60s;

// Looking up a version that has no entry adds one, so code that only wants to read goes through
// readState.
RateState& stateOf(const Context& context) {
    return context.saveBox.rate[context.GM.version];
}

/// Leaves no entry in the box for a version that was never rated.
RateState readState(const Context& context) {
    return context.saveBox.rate.contains(context.GM.version) ? stateOf(context) : RateState::notAsked;
}

bool offersBonus(const Context& context) {
    return context.build.family().rateBonus && !context.GM.isRateBonusClaimed;
}

bool isDue(const Context& context, RateRequestOptions options) {
    if (!options.skipsCheck && !checkConnection(context))
        return false;
    const RateState state = readState(context);
    // The counter has already been raised for this request. With rat_reqshw at 3, requests 3, 6
    // and 9 pass; it must not be 0.
    if (context.GM.rat_req % context.GM.rat_reqshw != 0 || state == RateState::closed)
        return false;
    if (options.onlyOnceRated)
        return state == RateState::done;
    // While the state is checking, only a request that skips the check may bring the dialog back.
    return options.skipsCheck || state != RateState::checking;
}

// One group lives through all the steps; only the form inside it is replaced when the state
// changes.
class RateDialog : public Group {
public:
    RateDialog(const Context& context, bool skipsCheck) : context_(context), skipsCheck_(skipsCheck) {}

private:
    void onAdded() override {
        genLayerBlack(context_, handleOf<Group>(*this));
        showForm();
    }

    void showForm() {
        form_->remove();
        form_ = genDialog(context_, handleOf<Group>(*this), content());
        // Shown on the first form alone, because sendToStore grants the bonus as the state leaves
        // notAsked.
        if (readState(context_) == RateState::notAsked && offersBonus(context_))
            resourceTable(context_, form_, ratingBonus, bonusSize, bonusIconScale)->setPosition(bonusPlace);
    }

    DialogContent content() {
        const RateTexts& texts = context_.GM.rat_txt;
        const auto right = [this](const std::string& text) {
            return DialogButton{"rate.ok", text, [this] { accept(); }};
        };
        const auto left = [this](const std::string& text) {
            return DialogButton{"rate.later", text, [this] { decline(); }};
        };
        switch (readState(context_)) {
        case RateState::notAsked:
            return {.title = texts.trqt, .text = texts.crqt, .buttons = {right(texts.brate), left(texts.blater)}};
        case RateState::checking:
            return {.title = context_.texts.get("Rate", "tchk"),
                    .text = context_.texts.get("Rate", "cchk"),
                    .buttons = {right(texts.bcheck), left(texts.bdone)}};
        // Reached once the rating counts as done: a single button, whose press closes the matter
        // for this version.
        default: return {.title = texts.tdn, .text = texts.cdn, .buttons = {right(texts.bthumbup)}};
        }
    }

    void accept() {
        context_.log.logEvent("tap_rateAppRwd_ok");
        if (RateState& state = stateOf(context_); state == RateState::notAsked) {
            sendToStore();
        } else {
            // A press during checking opens the store again and leaves the state alone, so the
            // timer from sendToStore can still turn it to done.
            if (state == RateState::checking)
                rateApp(context_);
            else
                state = RateState::closed;
            hideRateRequest(context_);
        }
        context_.platform.console.print("version rated: {}", context_.GM.version);
    }

    void sendToStore() {
        if (offersBonus(context_)) {
            // Claiming here makes offersBonus false from now on, so the bonus is granted once. The
            // reward is only noted in GM, not paid.
            context_.GM.isRateBonusClaimed = true;
            context_.GM.rateBonus = ratingBonus;
        }
        stateOf(context_) = skipsCheck_ ? RateState::checking : RateState::done;
        // After 60 s the rating is taken as done. The callback holds the context instead of the
        // dialog, which the player may have closed by then.
        if (skipsCheck_)
            context_.platform.plain.after(context_.framework, timeToRate,
                                          [&context = context_] { stateOf(context) = RateState::done; });
        // The new state must be set before this, since content picks the form by it.
        showForm();
        rateApp(context_);
    }

    // Leaves the state as it was, so a later request can ask again.
    void decline() {
        context_.log.logEvent("tap_rateAppRwd_no");
        hideRateRequest(context_);
    }

    const Context& context_;
    bool skipsCheck_;
    Handle<Group> form_;
};

} // namespace

void rateApp(const Context& context) {
    context.platform.device.showRatePopup(context.GM.storeLink(context.build.APP_MODE));
    context.platform.console.line("rateApp called");
}

void showRateRequest(const Context& context, RateRequestOptions options) {
    // Counts requests that are then turned down too; isDue relies on the raised number.
    ++context.GM.rat_req;
    if (!isDue(context, options))
        return;
    context.log.logEvent("req_rateApp");
    // If the dialog is still up, the request is logged but the standing dialog and its options
    // stay.
    if (!context.framework.grprat)
        context.framework.grprat = context.platform.stage.root()->make<RateDialog>(context, options.skipsCheck);
}

void hideRateRequest(const Context& context) {
    context.platform.console.line("hiding rate request");
    context.framework.grprat->remove();
}

} // namespace qdl
