#pragma once

#include "framework/ui/button.hpp"
#include "screens/sheep_screen.hpp"

namespace qdl {

/// The centres of the leaderboard's buttons and title.
struct BoardLayout {
    Vec2 title;
    Vec2 back;
    Vec2 global;
    Vec2 online;
    Vec2 boardSwitch;
    Vec2 arrow;
};

/// `YRBlia_ldb`: the local board of the current mode. In the master app a switch steps through those of all modes.
class LeaderboardScene : public SheepScreen {
public:
    LeaderboardScene(const SceneEntry& entry, const Context& context, Services& services)
        : SheepScreen(entry, context, services) {}

    void create() override;

private:
    void addLocalBoard(const BoardLayout& layout);
    void addBoardSwitch(const BoardLayout& layout);
    void showGlobalBoard() const;
    void showNextBoard();
    void fillList() const;

    Handle<Group> list_;
    Handle<Button> boardSwitch_;
};

} // namespace qdl
