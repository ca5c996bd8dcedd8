/*
 * Moves the prizes of a finished game into the player's purse. Frame by frame, arcadePayout() lets
 * pieces go at random from the heaps; the callback of a landing piece credits the purse, which the
 * two counters follow. Once the heaps are empty and a fixed wait is over, close() stores the purse
 * and puts up the alert whose trigger ends the game. A piece thus counts in totalEarn_ when it
 * leaves, but in the purse when it lands.
 */
#include "modes/arcade/payout.hpp"

#include "framework/dialogs/message.hpp"
#include "framework/ui/labels.hpp"
#include "framework/ui/number_change.hpp"
#include "framework/ui/plate.hpp"
#include "framework/ui/purse_views.hpp"
#include "framework/ui/theme.hpp"
#include "gameplay/effects/caster.hpp"
#include "gameplay/play.hpp"
#include "services/particles/party.hpp"

#include <algorithm>

namespace qdl {
namespace {

constexpr double sendRate = 1.0 / 3; ///< Pieces of each kind that a prize lets go in a frame.
constexpr int closingWait = 300;     ///< Frames. Far longer than any flight, so the purse is whole when it is stored.
constexpr int partyCoins = 100;      ///< Winnings from which there is a party.

// Points.
constexpr Vec2 coinsFromBottomRight{-96, -20};
constexpr Vec2 counterPlateOffset{26, -2}; ///< from the icon to the middle of the plate under icon and amount
constexpr Vec2 counterPlateSize{104, 28};
constexpr Vec2 tokensFromBottomCentre{32, -20};

CastSpec flightOf(Play& play, Currency currency) {
    if (currency == Currency::token)
        return {.oPattern = IconPattern::token,
                .scl = IconScales{0.85, 0.6},
                .trns = IconTiming{500ms, 800ms},
                .callback = addtoken(play)};
    return {.oPattern = IconPattern::coin,
            .scl = IconScales{0.55, 0.38},
            .trns = IconTiming{420ms, 450ms},
            .callback = addcoin(play)};
}

} // namespace

// addCounter() uses play_, so play_ has to stay declared ahead of both counters: members are
// initialised in the order of their declaration.
Payout::Payout(Play& play, std::vector<Prize> prizes)
    : play_(play), RwdBunch_(std::move(prizes)),
      tcoin_(addCounter(Currency::coin, Vec2{play.screen.DR, play.screen.DB} + coinsFromBottomRight)),
      ttoken_(addCounter(Currency::token, Vec2{play.screen.DCX, play.screen.DB} + tokensFromBottomCentre)) {
    // A heap of tokens alone gets no label.
    for (const Prize& prize : RwdBunch_)
        if (prize.amount.coins > 0)
            addLabel(prize);
}

void Payout::arcadePayout() {
    for (Prize& prize : RwdBunch_)
        for (const Currency currency : {Currency::token, Currency::coin})
            trickle(prize, currency);
    // Frames count only while nothing is pending, and the test for equality lets close() run a
    // single time although the count goes on past 300. Without prizes the wait starts at once.
    if (!isPending() && ++idleFrames_ == closingWait)
        close();
    if (acdTriggerFinish_)
        play_.endGame();

    // The counters step towards the purse, so they rise as pieces land, not as they leave.
    const Purse& purse = play_.GM.cur_currency;
    numberChange(play_.context, tcoin_, purse.coins, {.step = 1, .sound = "coin", .soundCount = 4, .tickInterval = 1});
    numberChange(play_.context, ttoken_, purse.tokens, {.step = 1, .sound = "gem", .soundCount = 2, .tickInterval = 2});
}

/// On a dark plate, since the room's floor is of every colour.
Handle<Text> Payout::addCounter(Currency currency, Vec2 at) const {
    genPlate(play_.dispGroups.HUD, Rect::around(at + counterPlateOffset, counterPlateSize));
    const StatusInfoOptions look{.at = at, .scale = 0.66, .fontSize = 20};
    return genStatusInfo(play_.context, play_.dispGroups.HUD, currency, look).amount;
}

void Payout::addLabel(const Prize& prize) const {
    genLabel(play_.sceneView, "+" + std::to_string(prize.amount.coins), play_.tileEngine.cellToScreen(prize.cell),
             {.font = play_.GM.fntsys, .size = 16, .color = theme::paleYellow});
}

bool Payout::isPending() const {
    // Emptied prizes stay in the list with an amount of zero, so the list's size does not tell
    // whether any are left.
    return std::ranges::any_of(RwdBunch_, [](const Prize& prize) { return prize.amount != Purse{}; });
}

void Payout::trickle(Prize& prize, Currency currency) {
    // Each kind is drawn for by itself, so a heap with both can let go a coin and a token in one
    // frame. At 1 in 3, 10 coins take about 30 frames.
    if (prize.amount[currency] == 0 || !play_.random.chance(sendRate))
        return;
    --prize.amount[currency];
    ++totalEarn_[currency];
    sendPiece(currency, prize.cell);
}

void Payout::sendPiece(Currency currency, Cell from) const {
    CastSpec flight = flightOf(play_, currency);
    flight.oType = CastStyle::growFly;
    flight.from = play_.tileEngine.cellToScreen(from);
    flight.to = (currency == Currency::token ? ttoken_ : tcoin_)->position();
    flight.flip = true;
    flight.tremble = Tremble{.start = {32, 32}, .end = {16, 16}};
    Cast(play_, flight);
}

void Payout::close() {
    const Context& context = play_.context;
    context.saveBox.purse() = play_.GM.cur_currency;
    showQDLAlert(context, {.group = play_.sceneView,
                           .ttl = context.texts.get("GamePlay", "tacdearn"),
                           .msg = context.texts.get("GamePlay", "cacdearn"),
                           .rewards = {{Currency::token, totalEarn_.tokens}, {Currency::coin, totalEarn_.coins}},
                           .trigger = &acdTriggerFinish_});
    context.log.logEvent("arcade_over", {{"earnCoins", totalEarn_.coins}, {"earnTokens", totalEarn_.tokens}});
    celebrate();
}

void Payout::celebrate() const {
    // From 100 coins on, the applause is played on top of the cash sound; a game that won nothing
    // gets the buzz alone.
    play_.taud.play(totalEarn_ == Purse{} ? "click_buzz" : "cash");
    if (totalEarn_.coins >= partyCoins) {
        startParty(play_.particles, play_.sceneView, play_.screen);
        play_.taud.play("applause");
    }
}

} // namespace qdl
