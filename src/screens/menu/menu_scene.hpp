/*
 * Keeps the main menu as a stack of groups, with the card overlays above the menu and the coin
 * count above both. Several members are initialised from earlier ones, so the order of declaration
 * matters as much as the values.
 */
#pragma once

#include "framework/ui/button.hpp"
#include "screens/family_screen.hpp"
#include "screens/menu/menu_layout.hpp"
#include "screens/menu/selection.hpp"

namespace qdl {

/// `YRBlia_menu`: the main menu of the master app and of every single-mode app.
class MenuScene : public FamilyScreen {
public:
    MenuScene(const SceneEntry& entry, const Context& context, Services& services);

    void create() override;
    void show(ScenePhase phase) override;

private:
    void addHeading() const;
    void addGameButtons();
    void addBestScore() const;
    void addArcadeCorner();
    void addTokenCount();
    void addArcadePrice() const;
    void addBottomRow();
    void closeUpBottomRow();
    void addCoinCount();

    void play();
    void playRandomly() const;
    void showLeaderboard() const;
    void showMainMenu(bool isShown) const;
    void menuFrame();

    // Must stay before layout_, which is computed from it.
    const bool offersVideo_;
    const MenuLayout layout_;

    // Back to front.
    Handle<Group> backdrop_ = view()->make<Group>();
    Handle<Group> main_ = view()->make<Group>();
    Handle<Group> sharedUi_ = view()->make<Group>();
    Handle<Group> overlays_ = view()->make<Group>();
    // Last of the groups, so that the coins stay visible over the overlays.
    Handle<Group> purse_ = view()->make<Group>();

    // Needs overlays_ to exist already; the callback brings the menu back when the choice is left.
    Selection selection_{context_, overlays_, [this] { showMainMenu(true); }};
    Handle<Button> bqck_; ///< starts a random level of a random mode
    Handle<Text> coinCount_;
    Handle<Text> tokenCount_;
    Handle<Button> daily_;
    Handle<Button> board_;
    // Set once the board stands in the middle or is on its way there.
    bool isBottomRowClosed_ = false;
};

} // namespace qdl
