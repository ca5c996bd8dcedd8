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
constexpr double buttonDrop = 140;  ///< of the first row of buttons below the panel's centre
constexpr double buttonRowGap = 44; ///< between the two rows of buttons
constexpr int crystalMedal = 5;
constexpr Millis titleEntrance = 600ms;
constexpr Millis panelEntrance = 200ms;
constexpr double titleDrift = 120; ///< it comes down by this much
constexpr double panelDrift = 30;  ///< it comes up by this much
constexpr double titleScale = 0.6;
constexpr double bannerDrop = 32;         ///< of the banner's centre below the top
constexpr double buttonSpread = 56;       ///< of each column of buttons from the middle
constexpr int medalFrames = crystalMedal; ///< none, bronze, silver, gold and crystal, the last
constexpr double rewardIconScale = 0.5;

/// Where the pieces lie about the panel's middle, in its own points: the medal on the left, the score and the best
/// on the right, what the run earns below them.
struct PanelPlaces {
    Vec2 medal;
    Vec2 medalLabel;
    Vec2 score;
    Vec2 scoreLabel;
    Vec2 best;
    Vec2 bestLabel;
    Vec2 newMark; ///< beside the best
    Vec2 coin;
    Vec2 bonus;
    Vec2 gem; ///< only for the crystal medal
    Vec2 gems;
    Vec2 bonusReward;
};
constexpr PanelPlaces places{
    .medal = {-56, -30},
    .medalLabel = {-56, -80},
    .score = {52, -52},
    .scoreLabel = {52, -80},
    .best = {52, 10},
    .bestLabel = {52, -18},
    .newMark = {88, -10},
    .coin = {-96, 40},
    .bonus = {-20, 40},
    .gem = {40, 40},
    .gems = {60, 40},
    .bonusReward = {-48, 88},
};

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

/// The medal, and the coins and gems that the run earns beside its score, paid at once.
void settleReward(const Context& context, const Handle<Group>& panel, int flyScore, int difficulty) {
    const RunReward reward = rewardFor(flyScore, difficulty);
    const auto medal =
        genImageQDL(context, panel, fly::medal, {.at = places.medal, .animation = {.count = medalFrames}});
    medal->setFrame(reward.medal);
    genImageQDL(context, panel, theme::coin, {.at = places.coin, .scale = rewardIconScale});
    genLabel(panel, fmt::format("{}+{}", flyScore, reward.bonus), places.bonus, bonusStyle);
    if (reward.medal == crystalMedal) {
        genImageQDL(context, panel, theme::gem, {.at = places.gem, .scale = rewardIconScale});
        genLabel(panel, std::to_string(reward.gems), places.gems, gemStyle);
    }
    pay(context, flyScore + reward.bonus, reward.gems);
}

/// Restart, Random, Menu and Share, hidden until the count is done.
std::array<Handle<Button>, 4> addWaysOn(const Context& context, Services& services, FlyingRun& run,
                                        const Handle<Group>& view, int flyScore, double row) {
    const double middle = context.platform.screen.DCX;
    const auto place = [&](double across, double down) { return Vec2{middle + across, row + down}; };
    std::array buttons{
        genButtonQDL(context, view, theme::retry,
                     {.name = "retry",
                      .at = place(-buttonSpread, 0),
                      .scale = buttonScale,
                      .touchEnded = [&context] { restartGame(context); }}),
        genButtonQDL(context, view, theme::randomRetry,
                     {.name = "random",
                      .at = place(buttonSpread, 0),
                      .scale = buttonScale,
                      .touchBegan = [&context] { context.GM.taud.play("dice"); },
                      .touchEnded =
                          [&context, &run] {
                              dressAtRandom(context, run);
                              restartGame(context);
                          }}),
        genButtonQDL(context, view, theme::back,
                     {.name = "menu",
                      .at = place(-buttonSpread, buttonRowGap),
                      .scale = buttonScale,
                      .touchEnded = [&context] { goToMenu(context); }}),
        genButtonQDL(context, view, theme::share,
                     {.name = "share",
                      .at = place(buttonSpread, buttonRowGap),
                      .scale = buttonScale,
                      .touchEnded =
                          [&context, &services, view, flyScore] {
                              const auto& texts = context.GM.monkeyShareTexts;
                              const std::string text = texts.empty() ? "" : texts.front();
                              services.share.init(view, replaceText(text, "SCORE", std::to_string(flyScore)));
                          }}),
    };
    for (const auto& button : buttons)
        button->isVisible = false;
    return buttons;
}

/// The title comes down, then the panel up, and the count begins.
void enter(const Context& context, const Handle<Sprite>& title, const Handle<Group>& panel,
           const std::shared_ptr<Count>& count) {
    Timeline& timeline = context.platform.managed;
    title->alpha = 0;
    title->y -= titleDrift;
    timeline.to(title, {.time = titleEntrance, .y = title->y + titleDrift, .alpha = 1});
    const double panelY = panel->y;
    panel->alpha = 0;
    panel->y += panelDrift;
    timeline.to(panel, {.time = panelEntrance, .delay = panelEntrance, .y = panelY, .alpha = 1, .onComplete = [count] {
                            count->isCounting = true;
                        }});
}

} // namespace

void openResultPanel(const Context& context, Services& services, FlyingRun& run, const Handle<Group>& view,
                     int flyScore, int difficulty) {
    const Screen& screen = context.platform.screen;
    services.ads.showRandomPopupAd(AdMode::show);
    services.ads.showCustomBannerAd({screen.DCX, screen.DT + bannerDrop});
    context.GM.playing = false;
    ++context.GM.rat_req;
    showRateRequest(context);
    context.GM.lvdone = true;

    const auto title = genTitle(context, view, title::gameover, {screen.DCX, screen.DCY - titleRise});
    title->setScale(titleScale);
    // The panel's pieces lie about its middle.
    const auto panel = view->makeAt<Group>({screen.DCX, screen.DCY - panelRise});
    panel->setScale(panelScale);
    const auto frame = genImageQDL(context, panel, fly::panel);
    auto count = std::make_shared<Count>(Count{.score = flyScore});
    count->countText = genLabel(panel, "0", places.score, countStyle);
    count->best = fileRecords(context, services, flyScore);
    count->bestText = genLabel(panel, std::to_string(count->best), places.best, bestStyle);
    // The mark and the labels stand in the view, still while the panel comes in, over their places on it.
    const auto onPanel = [&panel](Vec2 at) { return panel->position() + at * panelScale; };
    count->newMark = genLabel(view, "NEW", onPanel(places.newMark), newStyle);
    count->newMark->isVisible = false;
    genLabel(view, "Medal", onPanel(places.medalLabel), medalLabelStyle);
    genLabel(view, "Score", onPanel(places.scoreLabel), labelStyle);
    genLabel(view, "Best", onPanel(places.bestLabel), labelStyle);
    settleReward(context, panel, flyScore, difficulty);
    genBottonBonusReward(context, panel, places.bonusReward);
    count->buttons = addWaysOn(context, services, run, view, flyScore, panel->y + buttonDrop);
    enter(context, title, panel, count);
    context.platform.enterFrame.add(frame, [&context, count] { countUp(context, *count); });
}

} // namespace qdl
