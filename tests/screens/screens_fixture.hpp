/*
 * Gives the screen tests a running app and short ways to steer it and read its saves. start()
 * launches the game on the fixture's own folder and waits for the menu, finishGame() carries a
 * starting game to its result, and savedBox() and savedFile() read back what is on disk. As each
 * launch uses the same folder, progress goes over from one start() to the next within a test.
 */
#pragma once

#include "core/family.hpp"
#include "drive/driver.hpp"
#include "fakes/fake_platform.hpp"
#include "framework/context.hpp"
#include "support/printers.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace qdl {

/// An app that stands in its menu, with a data folder whose files the test can read.
class ScreensTest : public testing::Test {
protected:
    /// Starting again is a restart on the same saves.
    void start(LaunchOptions options = {.app = "Ydov"}, const drive::Simulation& simulation = {}) {
        // Replaces any folder that the caller set, so the saves are where savedBox() looks.
        options.dataFolder = folder.path();
        game.reset();
        game.emplace(options, simulation);
        // The question comes up only while no language is saved, so a restart skips it.
        if (context().build.family().asksLanguage && !context().saveBox.lngset)
            game->tap("language." + options.language.value_or("en"));
        arriveAt(GM().scnmnu);
    }

    void arriveAt(const std::string& scene) {
        // The name alone is not enough: the change must be over too. A failed ASSERT leaves only
        // this function, and the test goes on.
        ASSERT_TRUE(game->runUntil([&] { return game->scene() == scene && !game->platform().scenes.isChanging(); }, 5s))
            << "still in " << game->scene();
    }

    void tapAll(std::initializer_list<std::string_view> buttons) {
        for (const auto button : buttons)
            game->tap(button);
    }

    /// Ends the game that is being started as the play scene would.
    void finishGame(int score, Purse pickedUp = {}) {
        arriveAt(GM().scngp);
        // Written once the play scene stands, and before the change to the result, which pays out
        // from these values.
        globals().score = score;
        globals().coinGot = pickedUp.coins;
        globals().tokenGot = pickedUp.tokens;
        game->platform().scenes.gotoScene(GM().scngov);
        arriveAt(GM().scngov);
    }

    // The game model and the save box each hold a purse, and both must agree.
    void setPurse(Purse purse) { GM().cur_currency = context().saveBox.purse() = purse; }

    Rect boxOf(std::string_view button) const {
        for (const auto& seen : game->buttons())
            if (seen.name == button)
                return seen.box;
        ADD_FAILURE() << "no button " << button;
        return {};
    }

    nlohmann::json savedBox() const { return nlohmann::json::parse(folder.read("status.json")); }
    nlohmann::json savedFile() const { return nlohmann::json::parse(folder.read("savedData.json")); }

    // Needs a running game, so start() comes first. References taken from here end with the next
    // start().
    Context& context() { return game->context(); }
    GameModel& GM() { return context().GM; }
    Globals& globals() { return context().globals; }
    FamilyProgress& progress() { return context().saveBox.progress(); }

    // Declared before the game, so it is destroyed after it and the folder outlasts the app that
    // writes there.
    test::TemporaryFolder folder;
    std::optional<drive::Driver> game;
};

} // namespace qdl
