#include "monkey/flying/flying_menu.hpp"

#include "framework/context.hpp"
#include "framework/dialogs/rate_request.hpp"
#include "framework/game_flow.hpp"
#include "framework/rewards/rewards.hpp"
#include "framework/scene_ui/scene_ui.hpp"
#include "framework/ui/labels.hpp"
#include "framework/ui/theme.hpp"
#include "monkey/flying/flying_pictures.hpp"
#include "monkey/flying/parallax.hpp"
#include "monkey/flying/wardrobe.hpp"
#include "services/services.hpp"

namespace qdl {
namespace {

constexpr std::size_t longestName = 16; ///< bytes
constexpr double menuSpeed = 1;         ///< points a frame of a layer of speed 1
constexpr Vec2 nameSize{200, 30};
const TextStyle nameStyle{.size = 26, .color = theme::paleYellow};
constexpr double faintField = 0.1; ///< its opacity over the label while it has no keyboard

// Rows below the visible top, close enough that the upsell's picture fits under them on the shortest screen.
constexpr double playDrop = 190;
constexpr double difficultyDrop = 64; ///< below the row of Play
constexpr double rewardsDrop = 124;
constexpr double upsellPictureRise = 84; ///< above the visible bottom, over its button
constexpr double upsellPictureScale = 0.6;
constexpr double rateSize = 20;
constexpr double amountSize = 16;

/// Of the rate offer: black in the game font, with the emboss of dark texts.
TextStyle offerStyle(const TextStyles& styles, double size) {
    return {.font = styles.fntgp, .size = size, .color = Color::black(), .emboss = styles.sc_embtxs_white};
}

} // namespace

FlyingMenuScene::FlyingMenuScene(const SceneEntry& entry, const Context& context, Services& services, FlyingRun& run)
    : Scene(entry), context_(context), services_(services), run_(run) {
    if (const auto stored = context.saveFile.typedName(context.build.APP_MODE); stored && !stored->empty())
        context.GM.usr_name = *stored;
    acceptedName_ = context.GM.usr_name;
}

void FlyingMenuScene::create() {
    const Screen& screen = context_.platform.screen;
    enterScene(context_, SceneKind::menu);
    context_.log.logEvent("enter_menu");
    newKYBG(context_, view(), context_.GM.bgwld, menuSpeed);
    genTitle(context_, view(), title::logo, {screen.DCX, screen.DT + 62})->setScale(0.55);
    addNameField();

    const double row = screen.DT + playDrop;
    genButtonQDL(context_, view(), theme::play,
                 {.name = "play", .at = {screen.DCX, row}, .scale = 0.85, .touchEnded = [this] {
                      crossFadeTo(context_, context_.GM.scnstt, leavingTime);
                  }});
    genButtonQDL(context_, view(), theme::random,
                 {.name = "random",
                  .at = {screen.DCX - 100, row + 8},
                  .scale = 0.6,
                  .touchBegan = [this] { context_.GM.taud.play("dice"); },
                  .touchEnded =
                      [this] {
                          dressAtRandom(context_, run_);
                          crossFadeTo(context_, context_.GM.scngp, leavingTime);
                      }});
    genButtonQDL(context_, view(), theme::leaderboard,
                 {.name = "leaderboard", .at = {screen.DCX + 100, row + 8}, .scale = 0.6, .touchEnded = [this] {
                      context_.GM.ldb_menutype = BoardKind::local;
                      crossFadeTo(context_, context_.GM.scnldb, leavingTime);
                  }});
    addDifficulty({screen.DCX, row + difficultyDrop});
    addRateOffer({screen.DCX, row + rewardsDrop});
    // The reward pops up to its full size, so it is made smaller by a group of its own.
    const auto dailyCorner = view()->makeAt<Group>({screen.DL + 56, row + rewardsDrop});
    dailyCorner->setScale(0.7);
    genButtonDailyReward(context_, dailyCorner, {});
    genButtonVideoReward(context_, view(), view(), {screen.DR - 56, row + rewardsDrop}, 0.65);
    addEditionPieces();
    newUI(context_, view(), UiMode::menu)->toFront();
}

void FlyingMenuScene::addNameField() {
    const Screen& screen = context_.platform.screen;
    const Vec2 at{screen.DCX, screen.DT + 122};
    nameLabel_ = genLine(view(), context_.GM.usr_name, at, nameSize.x, nameStyle);
    nameField_ =
        view()->makeAt<TextField>(at, TextFieldOptions{.size = nameSize, .style = nameStyle, .background = {}});
    nameField_->name = "name";
    nameField_->alpha = faintField;
    nameField_->setText(context_.GM.usr_name);
    nameField_->onInput = [this](EditPhase phase) { onNameInput(phase); };
    context_.GM.txtfld = nameField_;
}

void FlyingMenuScene::onNameInput(EditPhase phase) {
    if (phase == EditPhase::began)
        return beginTyping();
    if (phase != EditPhase::editing)
        return endTyping();
    const std::string typed = nameField_->text();
    // An edit that makes a long name shorter is taken, so that a long default name can be worn down.
    if (typed.size() > longestName && typed.size() >= acceptedName_.size()) {
        nameField_->setText(acceptedName_);
    } else {
        acceptedName_ = typed;
        context_.saveFile.setTypedName(context_.build.APP_MODE, typed);
        // An empty name files results under the default one, as the next visit shows it.
        context_.GM.usr_name = typed.empty() ? context_.GM.usr_dnm : typed;
    }
    nameLabel_->setText(nameField_->text().empty() ? context_.GM.usr_name : nameField_->text());
}

/// While it has the keyboard the field itself shows, for the sake of its caret. The default name is only a prompt.
void FlyingMenuScene::beginTyping() {
    if (context_.GM.usr_name == context_.GM.usr_dnm)
        nameField_->setText("");
    nameField_->alpha = 1;
    nameLabel_->isVisible = false;
}

void FlyingMenuScene::endTyping() {
    nameField_->alpha = faintField;
    nameLabel_->isVisible = true;
}

void FlyingMenuScene::addRateOffer(Vec2 at) {
    if (!context_.GM.showrate || context_.saveBox.ratedone) {
        services_.ads.showIconAds(view(), at, 0.55);
        return;
    }
    context_.GM.showrate = false;
    const Reward reward = context_.GM.rwd_rate;
    const auto offer = genLabel(view(), "Rate us!", at + Vec2{0, -30}, offerStyle(context_.GM, rateSize));
    const auto amount =
        genLabel(view(), std::to_string(reward.amount), at + Vec2{-6, 24}, offerStyle(context_.GM, amountSize));
    const auto icon =
        genImageQDL(context_, view(), theme::iconOf(reward.currency), {.at = at + Vec2{14, 24}, .scale = 0.5});
    auto button = genButtonQDL(context_, view(), theme::rate, {.name = "rate", .at = at, .scale = 0.8});
    button->touchEnded = [this, offer, amount, icon, button = Handle<Button>(button), reward] {
        context_.saveBox.ratedone = true;
        rateApp(context_);
        context_.saveBox.purse().add(reward);
        context_.GM.cur_currency = context_.saveBox.purse();
        button->isVisible = amount->isVisible = icon->isVisible = false;
        offer->setText("Thanks!");
        offer->y = button->y;
        context_.log.logEvent("claim_rate", {{"amount", std::to_string(reward.amount)}});
    };
}

void FlyingMenuScene::addDifficulty(Vec2 at) {
    SaveData& box = context_.saveBox;
    const int count = context_.GM.gpdfcs;
    // A stored choice that this edition does not offer counts as the first.
    context_.GM.gpdfc = box.cur_diffc >= 1 && box.cur_diffc <= count ? box.cur_diffc : 1;
    const auto selector =
        genButtonQDL(context_, view(), fly::difficulty, {.name = "difficulty", .at = at, .animation = {.count = 4}});
    selector->setFrame(context_.GM.gpdfc);
    selector->touchEnded = [this, count, selector = Handle<Button>(selector)] {
        const int next = context_.GM.gpdfc % count + 1;
        context_.GM.gpdfc = context_.saveBox.cur_diffc = next;
        selector->setFrame(next);
    };
}

void FlyingMenuScene::addEditionPieces() {
    const Screen& screen = context_.platform.screen;
    if (context_.build.APP_PLUS == 1) {
        // In the corner above the logo's right end, clear of its lettering.
        genImageQDL(context_, view(), fly::badge, {.at = {screen.DR - 46, screen.DT + 22}, .scale = 0.7});
        return;
    }
    if (context_.GM.devplf == androidPlatformName)
        return;
    genImageQDL(context_, view(), fly::upsellPicture,
                {.at = {screen.DL + 90, screen.DB - upsellPictureRise}, .scale = upsellPictureScale});
    genButtonQDL(context_, view(), fly::upsell,
                 {.name = "upsell", .at = {screen.DL + 90, screen.DB - 30}, .scale = 0.75, .touchEnded = [this] {
                      context_.platform.device.openURL(context_.GM.lnk_plus[0]);
                  }});
}

void FlyingMenuScene::show(ScenePhase phase) {
    if (phase != ScenePhase::will)
        return;
    if (context_.GM.ads_pmtapp) {
        services_.ads.showFullscreenAd(AdProvider::qdlcp);
    } else {
        services_.ads.showRandomFullscreenAd(AdMode::show);
        services_.ads.showRandomPopupAd(AdMode::cache);
    }
}

void FlyingMenuScene::destroy() {
    context_.saveBox.save();
    services_.ads.removeBannerAd();
}

} // namespace qdl
