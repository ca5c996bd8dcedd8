#pragma once

#include "framework/ui/button.hpp"
#include "screens/family_screen.hpp"

#include <vector>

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

/// `YRBlia_ldb` and `TVNxor_ldb`: the local board of the current mode. In a master app with several modes a switch
/// steps through the boards of all.
class LeaderboardScene : public FamilyScreen {
public:
    LeaderboardScene(const SceneEntry& entry, const Context& context, Services& services)
        : FamilyScreen(entry, context, services) {}

    void create() override;
    void destroy() override;

private:
    void addLocalBoard(const BoardLayout& layout);
    void addBoardSwitch(const BoardLayout& layout);
    void showGlobalBoard() const;
    void showNextBoard();
    int placeOfBoard() const;
    void fillList() const;

    std::vector<int> boards_; ///< that the switch steps through
    Handle<Group> list_;
    Handle<Button> boardSwitch_;
};

} // namespace qdl
