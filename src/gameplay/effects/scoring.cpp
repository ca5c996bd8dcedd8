/*
 * Pops rewards out of actors and keeps the combo, whose counters live in gpState. comboStep
 * lengthens the combo, comboUpdate times it out frame by frame, and comboDone leads on to
 * comboEnd, which banks the bonus and clears the run.
 */
#include "gameplay/effects/scoring.hpp"

#include "gameplay/effects/caster.hpp"
#include "gameplay/play.hpp"

#include <string>

namespace qdl {
namespace {

void popOut(Play& play, const Actor& actor, IconPattern icon) {
    const TileMap& map = play.tileEngine;
    Cast(play, {.oType = CastStyle::popGet,
                .oPattern = icon,
                .from = map.cellToScreen(actor.cell()),
                .to = map.cellToScreen(actor.cell() + mvAtlas(Direction::u))});
}

ComboTuning comboRules(const Play& play) {
    return play.tuning.combo.value_or(ComboTuning{});
}

} // namespace

// The coin is tried only when the token fails, so at most one pops out. It is counted at once; the
// icon is only for show and runs no callback.
void rewardCheck(Play& play, const Actor& actor) {
    if (play.random.chance(play.tuning.popTokenRate())) {
        ++play.globals.tokenGot;
        play.taud.play("get_token");
        popOut(play, actor, IconPattern::token);
    } else if (play.random.chance(play.tuning.popCoinRate())) {
        ++play.globals.coinGot;
        play.taud.playAny("coin");
        popOut(play, actor, IconPattern::coin);
    }
}

void comboStep(Play& play) {
    ComboState& combo = play.gpState;
    combo.cntCombo = 0;
    if (++combo.curCombo < comboRules(play).comboThreshold)
        return;
    // Kept apart from curCombo, which comboEnd zeroes, so that the fading text still shows the
    // last length.
    combo.tempCombo = combo.curCombo;
    play.hudTexts.textCombo->elastic();
    play.hudTexts.textCombo->isVisible = true;
    // With a bonusThreshold of 5 and a comboThreshold no higher, a run of 7 earns 2, for its steps
    // 6 and 7.
    if (combo.curCombo > comboRules(play).bonusThreshold)
        ++combo.curBonus;
}

void comboDone(Play& play) {
    // Tested before comboEnd, which sets curCombo to 0.
    if (play.gpState.curCombo >= comboRules(play).comboThreshold)
        play.hudTexts.textCombo->activate();
    comboEnd(play);
}

void comboEnd(Play& play) {
    ComboState& combo = play.gpState;
    const Hud& hud = play.hudTexts;
    combo.cntCombo = 0;
    combo.curCombo = 0;
    if (combo.curBonus <= 0)
        return;
    hud.textBonus->setText(std::string(play.profile.hudWords.bonus) + std::to_string(combo.curBonus));
    hud.textBonus->activate();
    play.taud.play("gem1");
    combo.addBonus += std::exchange(combo.curBonus, 0);
    if (hud.textCombo->isVisible)
        hud.textCombo->activate();
}

void comboUpdate(Play& play) {
    ComboState& combo = play.gpState;
    play.hudTexts.textPopUp->followPlayer();
    play.hudTexts.textCombo->followPlayer();
    play.hudTexts.textCombo->setText(std::string(play.profile.hudWords.combo) + std::to_string(combo.tempCombo));
    const int idleLimit = comboRules(play).cdCombo;
    // The idle count is compared before it grows: with a limit of 3, the fourth update after a
    // step ends the combo. A limit of 0 turns this off.
    if (combo.curCombo > 0 && idleLimit > 0 && combo.cntCombo++ >= idleLimit)
        comboDone(play);
}

} // namespace qdl
