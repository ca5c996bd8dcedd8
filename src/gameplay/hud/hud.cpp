#include "gameplay/hud/hud.hpp"

#include "framework/ui/labels.hpp"
#include "gameplay/play.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace qdl {
namespace {

constexpr Color yellow{1, 1, 0};
constexpr Color paleYellow{1, 1, 0.5};
constexpr Color cream{1, 1, 0.65};

// Frames of the effect sheet.
constexpr int swipeGesture = 11;
constexpr int failCross = 34;
/// Two points short of square, which makes the third row end above the particles that lie right below it.
constexpr Vec2 gestureSize{128, 126};

constexpr int failsShown = 3;
constexpr double promptMargin = 16; ///< Points that a long prompt keeps clear on each side.

TextStyle embossed(const Play& play, double size, Color color) {
    return {.font = play.GM.fntsys, .size = size, .color = color, .emboss = play.GM.sc_embtxs_black};
}

TextStyle promptStyle(const Play& play, double size, Color color) {
    TextStyle style = embossed(play, size, color);
    style.width = play.screen.DDW - 2 * promptMargin;
    style.shrinksToFit = true;
    return style;
}

void addReadouts(Play& play, Hud& hud) {
    const Screen& screen = play.screen;
    hud.textTime = genLabel(play.sceneView, "", {screen.DR - 40, screen.DT + 30}, embossed(play, 40, yellow));
    hud.textTime->setNumber(play.gpState.curTime);
    const Vec2 below{hud.textTime->x, hud.textTime->y + hud.textTime->localBounds().bottom + 20};
    hud.textScore = genLabel(play.sceneView, "0", below, embossed(play, 30, Color::white()));
}

void addFloatingTexts(Play& play, Hud& hud) {
    using Manner = FloatingText::Manner;
    const auto forgetCombo = [&play] { play.gpState.tempCombo = 0; };
    hud.textPopUp = play.sceneView->make<FloatingText>(play, embossed(play, 30, yellow),
                                                       Manner{.height = 50, .parting = 30, .shrinkTime = 450ms});
    hud.textCombo = play.sceneView->make<FloatingText>(
        play, embossed(play, 20, yellow),
        Manner{.height = 30, .parting = 20, .shrinkTime = 150ms, .onHidden = forgetCombo});
}

void addAnnouncements(Play& play, Hud& hud) {
    Group& view = *play.sceneView;
    const Screen& screen = play.screen;
    hud.textTimeUp = view.make<TimeUpText>(play, "Time Up!", embossed(play, 48, cream));
    hud.textStart = view.make<Prompt>(play, play.context.texts.get("GamePlay", "swipestart"),
                                      promptStyle(play, 42, yellow), screen.DCY - 60);
    hud.textInd1 = view.make<Announcement>(play, "0", embossed(play, 18, yellow));
    hud.textHint = view.make<Prompt>(play, "Hint Here!", promptStyle(play, 28, Color::white()), screen.DB - 32);
    hud.imgStart = view.make<Image>(play.sheet("_eff1", gestureSize), swipeGesture);
    hud.imgStart->isVisible = false;
    hud.textStart->picture = hud.imgStart;
    hud.textBonus = view.make<BonusText>(play, "0", embossed(play, 25, paleYellow));
}

void addFailCrosses(Play& play, Hud& hud) {
    constexpr double spacing = 92;
    const Vec2 first{play.screen.DCX - 67, play.screen.DT + 32};
    for (int index = 0; index < failsShown; ++index) {
        const auto cross = play.sceneView->makeAt<FailCross>(first + Vec2{spacing * index, 0}, play.timeline,
                                                             play.sheet("_eff1", {84, 84}), failCross);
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
