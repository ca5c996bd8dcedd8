/*
 * Checks the order in which a scene change loads, creates, shows, hides and destroys its scenes. A
 * scene class prints a line for each thing that happens to it, the fake platform gathers these
 * lines, and the tests compare the whole list. The fixture registers that class under two names
 * and settles on the first before a test begins.
 */
#include "fakes/fake_platform.hpp"

#include <gmock/gmock.h>

namespace qdl::test {
namespace {

using testing::ElementsAre;

/// Writes all that happens to it to the console. The parameter "next" makes it pass on to that scene.
class Diarist : public Scene {
public:
    // The name comes from the manager, so "b load" can be printed only if the manager names the
    // new scene before it builds it.
    Diarist(const SceneEntry& entry, Platform& platform)
        : Scene(entry), platform_(platform), name_(platform.scenes.currentName()), params_(entry.params) {
        write("load");
    }

    void create() override {
        write("create");
        // The old scene is destroyed inside this call, which is why "a destroy" falls between "b
        // create" and "b created".
        platform_.scenes.removePrevious();
        // Asks for another change while this one is still under way; the manager holds it back
        // until this scene has been shown.
        if (params_.contains("next"))
            platform_.scenes.gotoScene(params_["next"]);
        platform_.input.touchListeners.add(*this, [this](const Touch&) { write("touch"); });
        write("created");
    }
    void show(ScenePhase phase) override { write(phase == ScenePhase::will ? "will show" : "did show"); }
    void hide() override { write("hide"); }
    void destroy() override { write("destroy"); }

private:
    void write(const char* what) const { platform_.console.print("{} {}", name_, what); }

    Platform& platform_;
    std::string name_;
    SceneParams params_;
};

struct SceneManagerTest : testing::Test, FakePlatform {
    SceneManagerTest() {
        for (const char* name : {"a", "b"})
            scenes.add(name, [this](const SceneEntry& entry) { return std::make_unique<Diarist>(entry, platform); });
        scenes.gotoScene("a");
        frames(1);
        // Drops what the first scene wrote while it loaded, so the lists in the tests start with
        // its hide.
        lines.clear();
    }

    SceneManager& scenes = platform.scenes;
};

TEST_F(SceneManagerTest, AChangeKeepsItsOrderAndLetsNoTouchThrough) {
    const Handle<Group> oldView = scenes.current()->view();
    scenes.gotoScene("b", {SceneEffect::crossFade, 250ms});
    // Both taps fall within the change, so no line of a touch may appear from either scene.
    tap({1, 1});
    tap({1, 1});
    EXPECT_THAT(lines, ElementsAre("a hide", "b load", "b create", "a destroy", "b created", "b will show"));
    EXPECT_FALSE(oldView);

    lines.clear();
    wait(250ms);
    platform.input.touch(TouchPhase::began, {1, 1});
    EXPECT_THAT(lines, ElementsAre("b did show", "b touch"));
}

TEST_F(SceneManagerTest, AChangeAskedForInCreateWaitsForItsTurn) {
    // The parameter goes to "b" alone; "a" is entered without it, which ends the chain.
    scenes.gotoScene("b", {SceneEffect::crossFade, 250ms, {{"next", "a"}}});
    wait(300ms);
    EXPECT_THAT(lines,
                ElementsAre("a hide", "b load", "b create", "a destroy", "b created", "b will show", "b did show",
                            "b hide", "a load", "a create", "b destroy", "a created", "a will show", "a did show"));
    EXPECT_FALSE(scenes.isChanging());
}

TEST_F(SceneManagerTest, ASceneAndItsWorkEndEvenIfTheNextOneDoesNotAsk) {
    // A bare Scene does not call removePrevious, so the manager has to destroy the old one by
    // itself.
    scenes.add("plain", [](const SceneEntry& entry) { return std::make_unique<Scene>(entry); });
    // The timer is owned by the scene that leaves, so it must be dropped before its 100 ms are
    // over.
    platform.plain.after(*scenes.current(), 100ms, [] { FAIL(); });
    const auto overlay = root->make<Group>();
    scenes.gotoScene("plain");
    wait(200ms);
    EXPECT_THAT(lines, ElementsAre("a hide", "a destroy"));
    // A new scene goes in beneath what was put on the root before, so the overlay stays the last
    // child.
    EXPECT_EQ(root->children().back(), overlay);
}

TEST_F(SceneManagerTest, AHolderThatWasMovedDoesNotShiftTheNextScene) {
    scenes.current()->view()->parent()->x = 7;
    scenes.gotoScene("a");
    frames(1);
    // Had the holder kept its x of 7, the new view's origin would map to (7, 0).
    EXPECT_EQ(scenes.current()->view()->localToContent({}), Vec2());
}

} // namespace
} // namespace qdl::test
