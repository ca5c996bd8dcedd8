#include "gameplay/hud/hud.hpp"

#include "framework/ui/labels.hpp"
#include "framework/ui/theme.hpp"
#include "gameplay/play.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace qdl {
namespace {

// The layout, in points.
constexpr Vec2 clockPlace{-40, 30};      ///< From the top right corner.
constexpr double scoreDrop = 20;         ///< Below the clock.
constexpr double promptRise = 60;        ///< Above the centre.
constexpr double uprightPromptRise = 96; ///< The same on an upright screen, clear of the ring round the player.
constexpr double startSize = 42;
constexpr double promptMargin = 16;      ///< What a long prompt keeps clear on each side.
constexpr double readoutsWidth = 80;     ///< From the right edge: the column of the clock and the score.
constexpr double hintRise = 32;          ///< Above the bottom edge.
constexpr Vec2 firstCrossPlace{-67, 32}; ///< From the middle of the top edge.
constexpr double crossPitch = 92;
constexpr int failsShown = 3;

TextStyle embossed(const Play& play, double size, Color color) {
    return {.font = play.GM.fntsys, .size = size, .color = color, .emboss = play.GM.sc_embtxs_black};
}

/// A long prompt shrinks to fit the screen, and the start prompt, where it lies as high as the score, also keeps
/// clear of the readouts' column on both sides, as it is centred.
TextStyle promptStyle(const Play& play, double size, Color color, double keptClear = 0) {
    TextStyle style = embossed(play, size, color);
    style.width = play.screen.DDW - 2 * (keptClear + promptMargin);
    style.shrinksToFit = true;
    return style;
}

void addReadouts(Play& play, Hud& hud) {
    const Screen& screen = play.screen;
    hud.textTime =
        genLabel(play.sceneView, "", Vec2{screen.DR, screen.DT} + clockPlace, embossed(play, 40, theme::yellow));
    hud.textTime->setNumber(play.gpState.curTime);
    const Vec2 below{hud.textTime->x, hud.textTime->y + hud.textTime->localBounds().bottom + scoreDrop};
    hud.textScore = genLabel(play.sceneView, "0", below, embossed(play, 30, Color::white()));
}

void addFloatingTexts(Play& play, Hud& hud) {
    using Manner = FloatingText::Manner;
    const auto forgetCombo = [&play] { play.gpState.tempCombo = 0; };
    hud.textPopUp = play.sceneView->make<FloatingText>(play, embossed(play, 30, theme::yellow),
                                                       Manner{.height = 50, .parting = 30, .shrinkTime = 450ms});
    hud.textCombo = play.sceneView->make<FloatingText>(
        play, embossed(play, 20, theme::yellow),
        Manner{.height = 30, .parting = 20, .shrinkTime = 150ms, .onHidden = forgetCombo});
}

/// What the start prompt keeps clear on each side: the readouts' column where its row meets them (a low landscape
/// screen), a wider margin below them (a portrait one).
double clearance(const Hud& hud, double promptY) {
    const double readoutsBottom = hud.textScore->y + hud.textScore->localBounds().bottom;
    return promptY - startSize / 2 < readoutsBottom ? readoutsWidth : promptMargin;
}

void addAnnouncements(Play& play, Hud& hud) {
    Group& view = *play.sceneView;
    const Screen& screen = play.screen;
    const HudWords& words = play.profile.hudWords;
    hud.textTimeUp = view.make<TimeUpText>(play, std::string(words.timeUp), embossed(play, 48, theme::lemon));
    const double promptY = screen.DCY - (screen.DDH > screen.DDW ? uprightPromptRise : promptRise);
    hud.textStart = view.make<Prompt>(play, play.context.texts.get(words.startGroup, words.startKey),
                                      promptStyle(play, startSize, theme::yellow, clearance(hud, promptY)), promptY);
    hud.textInd1 = view.make<Announcement>(play, "0", embossed(play, 18, theme::yellow));
    hud.textHint =
        view.make<Prompt>(play, std::string(words.hint), promptStyle(play, 28, Color::white()), screen.DB - hintRise);
    const SheetCell& gesture = play.profile.hudCells.swipeGesture;
    hud.imgStart = view.make<Image>(sheetOf(play.GM, gesture), gesture.frame);
    hud.imgStart->isVisible = false;
    hud.textStart->picture = hud.imgStart;
    hud.textBonus = view.make<BonusText>(play, "0", embossed(play, 25, theme::paleYellow));
}

void addFailCrosses(Play& play, Hud& hud) {
    const Vec2 first = Vec2{play.screen.DCX, play.screen.DT} + firstCrossPlace;
    const SheetCell& picture = play.profile.hudCells.failCross;
    for (int index = 0; index < failsShown; ++index) {
        const auto cross = play.sceneView->makeAt<FailCross>(first + Vec2{crossPitch * index, 0}, play.timeline,
                                                             sheetOf(play.GM, picture), picture.frame);
        cross->setScale(cross->crossSize);
        hud.fails.push_back(cross);
    }
}

} // namespace

Hud createHud(Play& play) {
    Hud hud;
    addReadouts(play, hud);
    addFloatingTexts(play, hud);
    addAnnouncements(play, hud);
    addFailCrosses(play, hud);
    return hud;
}

void showTapGesture(Play& play) {
    play.hudTexts.imgStart->showFrame(play.profile.hudCells.tapGesture);
}

void showFails(Play& play) {
    int number = 0;
    for (const auto& cross : play.hudTexts.fails)
        if (++number <= play.gpState.curFail && !cross->isVisible)
            cross->activate();
}

void clockUpdate(Play& play, const ClockOptions& options) {
    GpState& state = play.gpState;
    state.curTime += (options.countsUp ? state.FPS : -state.FPS) / framesPerSecond;
    // The nudge keeps a time such as 12.3, which a double holds as a little less, from showing as 12.29.
    const int hundredths = std::max(0, static_cast<int>(std::floor(state.curTime * 100 + 1e-6)));
    const Handle<Text>& text = options.text ? options.text : play.hudTexts.textTime;
    text->setText(options.showDecimals ? fmt::format("{}.{:02}", hundredths / 100, hundredths % 100)
                                       : std::to_string(hundredths / 100));
}

} // namespace qdl
