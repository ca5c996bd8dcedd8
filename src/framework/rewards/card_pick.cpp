/*
 * Lets the player keep one of six cards that lie face down. The prizes are drawn when the group
 * enters the layer. A choice turns all the cards over, and the payment follows after the reveal
 * time, or on the app's exit if that comes first. Paying also closes the layer.
 */
#include "framework/context.hpp"
#include "framework/rewards/claims.hpp"
#include "framework/rewards/reward_colors.hpp"
#include "framework/rewards/rewards.hpp"
#include "framework/ui/button.hpp"
#include "framework/ui/labels.hpp"
#include "framework/ui/theme.hpp"

namespace qdl {
namespace {

constexpr int cardCount = 6;
// Six cards make two rows here, at heights 120 and 248; the two columns of the portrait grid make
// three, down to 376.
constexpr RewardGrid landscapeCards{.columns = 3, .pitch = {160, 128}, .firstRowY = 120};
constexpr RewardGrid portraitCards{.columns = 2, .pitch = {160, 128}, .firstRowY = 120};
constexpr double titleY = 30;

constexpr Vec2 iconPlace{0, -20};
constexpr Vec2 amountPlace{0, 24};
constexpr double cardAmountSize = 36;
constexpr double missedAlpha = 0.5;
constexpr Millis revealTime = 2000ms;

class CardPick : public Group {
public:
    explicit CardPick(const Context& context) : context_(context) {}

private:
    struct Card {
        Reward reward;
        Handle<Button> button;
    };

    const RewardTable& table() const { return rewardTable(context_); }

    void onAdded() override {
        const RewardGrid& grid = context_.build.isLandscape() ? landscapeCards : portraitCards;
        // The handlers keep an index and look the card up on the tap, since a reference into
        // `cards_` could dangle when the vector grows during this loop.
        for (int index = 0; index < cardCount; ++index)
            cards_.push_back({table().card.draw(context_.platform.random),
                              genButtonQDL(context_, handleOf<Group>(*this), theme::cardBack,
                                           {.name = fmt::format("card.{}", index + 1),
                                            .at = grid.place(context_, index),
                                            .touchEnded = [this, index] { choose(cards_[index]); }})});
    }

    void choose(const Card& chosen) {
        context_.GM.taud.play("cash");
        context_.saveBox.save();
        // The chosen card is known by its address, as two cards may hold equal rewards. `chosen`
        // must therefore be an element of `cards_`, not a copy.
        for (const Card& card : cards_)
            turnOver(card, &card == &chosen ? 1 : missedAlpha);
        // The wait leaves the faces on view for two seconds before `pay` closes the layer.
        context_.platform.plain.after(*this, revealTime, [this, reward = chosen.reward] { pay(reward); });
        // The card is won, even if the player does not stay to see it paid.
        context_.platform.systemListeners.add(*this, [this, reward = chosen.reward](SystemEvent event) {
            if (event == SystemEvent::applicationExit)
                pay(reward);
        });
    }

    /// The face takes the place of the button, so that no card can be chosen again.
    void turnOver(const Card& card, double prizeAlpha) {
        // Read before the button is removed, as the face and the prize both go to this place.
        const Vec2 place = card.button->position();
        card.button->remove();
        genImageQDL(context_, handleOf<Group>(*this), theme::cardFace, {.at = place});
        // Icon and amount share a group, so that one alpha fades both on the cards that were
        // missed.
        const auto prize = makeAt<Group>(place);
        prize->alpha = prizeAlpha;
        genImageQDL(context_, prize, theme::iconOf(card.reward.currency), {.at = iconPlace});
        genLabel(prize, std::to_string(card.reward.amount), amountPlace,
                 {.size = cardAmountSize, .color = cardAmountColor(table(), card.reward)});
    }

    // The parent is the layer that `showRewardChoice` opened, and this group goes with it, so
    // closing comes last.
    void pay(Reward reward) {
        logClaim(context_, "claim_vRwd", reward);
        payReward(context_, reward);
        playRewardSound(context_, reward);
        closeRewardLayer(context_, parent());
    }

    const Context& context_;
    std::vector<Card> cards_;
};

} // namespace

void showRewardChoice(const Context& context) {
    context.framework.ads.cacheFullscreenAd();
    openRewardLayer(context, "rwdchoose", titleY)->make<CardPick>(context);
}

} // namespace qdl
