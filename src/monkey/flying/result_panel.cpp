#include "monkey/flying/result_panel.hpp"

#include "framework/context.hpp"
#include "framework/dialogs/rate_request.hpp"
#include "framework/game_flow.hpp"
#include "framework/rewards/rewards.hpp"
#include "framework/ui/button.hpp"
#include "framework/ui/labels.hpp"
#include "framework/ui/theme.hpp"
#include "framework/util/text_format.hpp"
#include "monkey/flying/flying_pictures.hpp"
#include "monkey/flying/medals.hpp"
#include "monkey/flying/wardrobe.hpp"
#include "services/services.hpp"

#include <fmt/format.h>

#include <array>
#include <memory>

namespace qdl {
namespace {

constexpr int countEvery = 4;    ///< frames a point
constexpr double panelRise = 20; ///< of the panel's centre above the screen's
constexpr double panelScale = 0.9;
constexpr double titleRise = 160; ///< of the title above the centre
constexpr double buttonScale = 0.8;
constexpr Millis titleEntrance = 600ms;
constexpr Millis panelEntrance = 200ms;
constexpr double titleDrift = 120; ///< it comes down by this much
constexpr double panelDrift = 30;  ///< it comes up by this much

const TextStyle countStyle{.font = Font::game, .size = 20, .color = convertRGB(75, 255, 75)};
const TextStyle bestStyle{.font = Font::game, .size = 20, .color = convertRGB(225, 50, 50)};
const TextStyle bonusStyle{.size = 20, .align = Align::left, .width = 120};
const TextStyle gemStyle{.font = Font::game, .size = 12};
const TextStyle newStyle{.font = Font::game, .size = 8, .color = theme::yellow};
const TextStyle medalLabelStyle{.font = Font::game, .size = 23};
const TextStyle labelStyle{.font = Font::game, .size = 16};

/// What the count-up reads and changes, frame by frame.
struct Count {
    int score = 0;
    int shown = 0;
    int best = 0;
    int time = 0;
    bool isCounting = false;
    Handle<Text> countText;
    Handle<Text> bestText;
    Handle<Text> newMark;
    std::array<Handle<Button>, 4> buttons;
};

/// The best before the run, after filing it in every record.
int fileRecords(const Context& context, Services& services, int score) {
    SaveBox& box = context.saveBox;
    const int best = box.r_hiscore;
    if (best < score) {
        box.r_hiscore = score;
        context.GM.taud.play("applause");
    }
    box.r_ttlscr += score;
    ++box.r_ttlplay;
    services.network.addScoreToAllLeaderboard(context.build.APP_MASTER);
    services.network.UnlockAllAchievement(context.build.APP_MASTER);
    context.boards.updateLocalLeaderboard(context.build.APP_MODE, 1, context.GM.usr_name, score, ScoreOrder::large);
    return best;
}

void pay(const Context& context, int coins, int gems) {
    SaveBox& box = context.saveBox;
    box.purse().add({Currency::coin, coins});
    box.purse().add({Currency::token, gems});
    box.r_ttlearncoins += coins;
    box.r_ttlearngems += gems;
    context.GM.cur_currency = box.purse();
}

void countUp(const Context& context, Count& count) {
    if (!count.isCounting || ++count.time % countEvery != 0)
        return;
    if (count.shown < count.score) {
        count.countText->setText(std::to_string(++count.shown));
        if (count.best < count.shown) {
            count.best = count.shown;
            count.bestText->setText(std::to_string(count.best));
            count.newMark->isVisible = true;
            context.GM.showrate = true;
        }
    } else {
        count.isCounting = false;
        for (const auto& button : count.buttons)
            button->isVisible = true;
    }
}

} // namespace

void openResultPanel(const Context& context, Services& services, FlyingRun& run, const Handle<Group>& view,
                     int flyScore, int difficulty) {
    const Screen& screen = context.platform.screen;
    services.ads.showRandomPopupAd(AdMode::show);
    services.ads.showCustomBannerAd({screen.DCX, screen.DT + 32});
    context.GM.playing = false;
    ++context.GM.rat_req;
    showRateRequest(context);
    context.GM.lvdone = true;

    const auto title = genTitle(context, view, title::gameover, {screen.DCX, screen.DCY - titleRise});
    title->setScale(0.6);
    const Vec2 panelAt{screen.DCX, screen.DCY - panelRise};
    const auto panel = view->makeAt<Group>(panelAt);
    panel->setScale(panelScale);
    const Vec2 centre; // the panel's pieces lie about its middle
    const auto frame = genImageQDL(context, panel, fly::panel, {.at = centre});
    auto count = std::make_shared<Count>(Count{.score = flyScore});
    count->countText = genLabel(panel, "0", centre + Vec2{52, -52}, countStyle);

    const int best = fileRecords(context, services, flyScore);
    count->best = best;
    count->bestText = genLabel(panel, std::to_string(best), centre + Vec2{52, 10}, bestStyle);
    count->newMark = genLabel(panel, "NEW", centre + Vec2{88, -10}, newStyle);
    count->newMark->isVisible = false;
    genLabel(panel, "Medal", centre + Vec2{-56, -80}, medalLabelStyle);
    genLabel(panel, "Score", centre + Vec2{52, -80}, labelStyle);
    genLabel(panel, "Best", centre + Vec2{52, -18}, labelStyle);

    const RunReward reward = rewardFor(flyScore, difficulty);
    const auto medal =
        genImageQDL(context, panel, fly::medal, {.at = centre + Vec2{-56, -30}, .animation = {.count = 5}});
    medal->setFrame(reward.medal);
    genImageQDL(context, panel, theme::coin, {.at = centre + Vec2{-96, 40}, .scale = 0.5});
    genLabel(panel, fmt::format("{}+{}", flyScore, reward.bonus), centre + Vec2{-20, 40}, bonusStyle);
    if (reward.medal == 5) {
        genImageQDL(context, panel, theme::gem, {.at = centre + Vec2{40, 40}, .scale = 0.5});
        genLabel(panel, std::to_string(reward.gems), centre + Vec2{60, 40}, gemStyle);
    }
    pay(context, flyScore + reward.bonus, reward.gems);
    genBottonBonusReward(context, panel, centre + Vec2{-48, 88});

    const double row = panelAt.y + 140;
    auto& buttons = count->buttons;
    buttons[0] =
        genButtonQDL(context, view, theme::retry,
                     {.name = "retry", .at = {screen.DCX - 56, row}, .scale = buttonScale, .touchEnded = [&context] {
                          restartGame(context);
                      }});
    buttons[1] = genButtonQDL(context, view, theme::randomRetry,
                              {.name = "random",
                               .at = {screen.DCX + 56, row},
                               .scale = buttonScale,
                               .touchBegan = [&context] { context.GM.taud.play("dice"); },
                               .touchEnded =
                                   [&context, &run] {
                                       dressAtRandom(context, run);
                                       restartGame(context);
                                   }});
    buttons[2] = genButtonQDL(
        context, view, theme::back,
        {.name = "menu", .at = {screen.DCX - 56, row + 44}, .scale = buttonScale, .touchEnded = [&context] {
             goToMenu(context);
         }});
    buttons[3] = genButtonQDL(context, view, theme::share,
                              {.name = "share",
                               .at = {screen.DCX + 56, row + 44},
                               .scale = buttonScale,
                               .touchEnded = [&context, &services, view, flyScore] {
                                   const auto& texts = context.GM.monkeyShareTexts;
                                   const std::string text = texts.empty() ? "" : texts.front();
                                   services.share.init(view, replaceText(text, "SCORE", std::to_string(flyScore)));
                               }});
    for (const auto& button : buttons)
        button->isVisible = false;

    Timeline& timeline = context.platform.managed;
    title->alpha = 0;
    title->y -= titleDrift;
    timeline.to(title, {.time = titleEntrance, .y = title->y + titleDrift, .alpha = 1});
    panel->alpha = 0;
    panel->y += panelDrift;
    timeline.to(panel,
                {.time = panelEntrance, .delay = panelEntrance, .y = panelAt.y, .alpha = 1, .onComplete = [count] {
                     count->isCounting = true;
                 }});
    context.platform.enterFrame.add(frame, [&context, count] { countUp(context, *count); });
}

} // namespace qdl
