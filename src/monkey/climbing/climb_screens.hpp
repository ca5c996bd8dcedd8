#pragma once

#include "framework/ui/button.hpp"
#include "monkey/climbing/climb_run.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/scenes/scene.hpp"
#include "platform/widgets/text_field.hpp"
#include "screens/family_screen.hpp"

namespace qdl {

class Services;
struct Context;

/// What the climbing game's menu and game-over screens share beside the save: the run.
class ClimbScreen : public FamilyScreen {
protected:
    ClimbScreen(const SceneEntry& entry, const Context& context, Services& services, ClimbRun& run)
        : FamilyScreen(entry, context, services), run_(run) {}

    ClimbRun& run_;
};

/// `Kfar_menu`: the four modes, the three selectors, the name and the way to the boards.
class ClimbMenuScene : public ClimbScreen {
public:
    ClimbMenuScene(const SceneEntry& entry, const Context& context, Services& services, ClimbRun& run);

    void create() override;
    void show(ScenePhase phase) override;
    void destroy() override;

private:
    void addSelectors();
    void addNameField();
    void onNameInput(EditPhase phase);
    void startGame(ClimbMode mode);

    Handle<TextField> nameField_;
    Handle<Text> nameLabel_;
};

/// `Kfar_govr`: the result, the mode's best, and the way on.
class ClimbOverScene : public ClimbScreen {
public:
    ClimbOverScene(const SceneEntry& entry, const Context& context, Services& services, ClimbRun& run)
        : ClimbScreen(entry, context, services, run), particles_(context.platform.cosmetic) {}

    void create() override;
    void show(ScenePhase phase) override;
    void destroy() override;

private:
    bool recordBest();
    void celebrate();
    std::string shareText() const;

    ParticleSystem particles_;
    Handle<Emitter> confetti_; ///< only after a record
    bool isRecord_ = false;
};

} // namespace qdl
