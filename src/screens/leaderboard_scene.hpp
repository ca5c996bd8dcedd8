#pragma once

#include "framework/ui/button.hpp"
#include "screens/sheep_screen.hpp"

namespace qdl {

/// `YRBlia_ldb`: the local board of the current mode. In the master app a switch steps through those of all modes.
class LeaderboardScene : public SheepScreen {
public:
    LeaderboardScene(const SceneEntry& entry, const Context& context, Services& services)
        : SheepScreen(entry, context, services) {}

    void create() override;

private:
    void addLocalBoard();
    void addBoardSwitch();
    void showGlobalBoard() const;
    void showNextBoard();
    void fillList() const;

    Handle<Group> list_;
    Handle<Button> boardSwitch_;
};

} // namespace qdl
