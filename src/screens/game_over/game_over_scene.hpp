#pragma once

#include "core/gm/run_state.hpp"
#include "platform/particles/particle_system.hpp"
#include "screens/family_screen.hpp"
#include "screens/game_over/game_result.hpp"
#include "screens/game_over/hero.hpp"

namespace qdl {

/// `YRBlia_govr` and `TVNxor_govr`: pays and records a finished game, shows the result and offers the ways on.
class GameOverScene : public FamilyScreen {
public:
    GameOverScene(const SceneEntry& entry, const Context& context, Services& services, HeroPainter paintHero);

    void create() override;
    void show(ScenePhase phase) override;

private:
    void logResult() const;
    void reportToNetwork(bool isNewBest) const;
    void celebrate();
    void addButtons() const;

    void goToMenuWith(std::optional<QuickStart> wish) const;
    void retry() const;
    void retryRandom(std::string_view event, std::optional<ModeCode> mode) const;
    void share() const;

    void gameOverLogic();

    const HeroPainter paintHero_;
    const GameResult result_;
    ParticleSystem particles_;
    Handle<Emitter> confetti_; ///< only after a new best
};

} // namespace qdl
