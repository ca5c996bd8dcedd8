/*
 * Provides the app that the framework tests drive. The constructor registers a menu, a play scene
 * and a game-over scene, then enters the menu, and addScene gives them all the same form. Tests
 * reach the live model and save through GM() and saveBox(), and move between scenes with enter().
 */
#pragma once

#include "drive/driver.hpp"
#include "framework/context.hpp"
#include "framework/rewards/rewards.hpp"
#include "framework/scene_ui/scene_ui.hpp"
#include "support/printers.hpp"

namespace qdl::test {

/// A driven app whose menu and play scene hold nothing but the framework's own parts. It starts in the menu.
class StandInApp : public drive::Driver {
public:
    explicit StandInApp(const LaunchOptions& options = {}, const drive::Simulation& simulation = {})
        : Driver(options, simulation) {
        // Resets the ad hooks before any scene is built; a test that needs one sets its own.
        context().framework.ads = {};
        addScene(GM().scnmnu, [this](const Handle<Group>& view) {
            if (!context().build.isPaid())
                genButtonVideoReward(context(), view, view, {80, 40});
            genButtonDailyReward(context(), view, {240, 280});
            newUI(context(), view, UiMode::menu);
        });
        addScene(GM().scngp, [this](const Handle<Group>& view) {
            ++gamesStarted;
            GM().playing = true;
            newUI(context(), view);
        });
        // Has no newUI, so here there is neither a pause button nor a poll for requests.
        addScene(GM().scngov, [this](const Handle<Group>& view) { genBottonBonusReward(context(), view, {40, 200}); });
        enter(GM().scnmnu);
    }

    GameModel& GM() { return context().GM; }
    SaveBox& saveBox() { return context().saveBox; }
    /// The box as it is on the disk now.
    SaveBox storedBox() { return {dataFolder(), platform().saves, context().build, {}}; }

    void enter(const std::string& scene) {
        platform().scenes.gotoScene(scene);
        frames(2);
    }

    // Goes up on every entry into the play scene, so one retry after the first start makes it 2.
    int gamesStarted = 0;

private:
    void addScene(const std::string& name, const std::function<void(const Handle<Group>&)>& fill) {
        // Name and fill are captured by value, since the scene builder runs long after this call
        // has returned.
        platform().scenes.add(name, [this, name, fill](const SceneEntry& entry) {
            GM().gpscene = name;
            fill(entry.view);
            return std::make_unique<Scene>(entry);
        });
    }
};

} // namespace qdl::test
