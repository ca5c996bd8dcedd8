#pragma once

#include "framework/ui/button.hpp"
#include "rabbit/rabbit_selection.hpp"
#include "screens/family_screen.hpp"

namespace qdl {

/// `TVNxor_menu`: the rabbit's main screen, over a view of the level played last. Play leads through the mode, theme
/// and level cards to a level. Its purse is not shown: a change of it is only heard, as a run of counting sounds.
class RabbitMenuScene : public FamilyScreen {
public:
    RabbitMenuScene(const SceneEntry& entry, const Context& context, Services& services);

    void create() override;
    void show(ScenePhase phase) override;
    void destroy() override;

private:
    void addHeading() const;
    void addButtons();
    void addBestScore() const;
    void addPurseCounters();

    void play();
    void playRandomly() const;
    void showLeaderboard() const;
    void showMainMenu(bool isShown) const;
    void showRandomButton() const;
    void menuFrame();

    // Back to front.
    Handle<Group> backdrop_ = view()->make<Group>();
    Handle<Group> main_ = view()->make<Group>();
    Handle<Group> sharedUi_ = view()->make<Group>();
    Handle<Group> overlays_ = view()->make<Group>();
    Handle<Group> purse_ = view()->make<Group>(); ///< hidden

    RabbitSelection selection_{context_, overlays_, [this] { showMainMenu(true); }};
    Handle<Button> bqck_; ///< starts a random level of a random unlocked mode
    Handle<Text> coinCount_;
    Handle<Text> tokenCount_;
    int frames_ = 0; ///< of this visit
};

} // namespace qdl
