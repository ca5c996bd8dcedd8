#pragma once

#include "core/gm/run_state.hpp"
#include "framework/ui/button.hpp"
#include "platform/scenes/scene.hpp"

#include <optional>

namespace qdl {

class Services;
struct Context;

/// How a monkey game's leaderboard differs from the others'. The three share one scene.
struct BoardForm {
    void (*addBackdrop)(const Context& context, const Handle<Group>& parent) = nullptr; ///< none: the screen's own
    std::optional<SheetCell> title;
    int boards = 1; ///< more than one: a tab steps through them, from `boardTab` on
    SheetCell boardTab;
    bool listsAlways = false;      ///< the list and the game network's button whatever `GM.ldb_menutype` says
    int listAreas = 1;             ///< list areas of one size, one over the other; only the front one is filled
    bool adsOnShow = false;        ///< asks for its advertisements when it shows, not when it is made
    bool saves = true;             ///< saves the box when it ends
    std::optional<SceneKind> kind; ///< what it notes as the current scene, if anything
};

/// `GM.scnldb` of a monkey game: one of its local boards, a way to the game network, and back to the menu.
class MonkeyBoardScene : public Scene {
public:
    MonkeyBoardScene(const SceneEntry& entry, const Context& context, Services& services, const BoardForm& form)
        : Scene(entry), context_(context), services_(services), form_(form) {}

    void create() override;
    void show(ScenePhase phase) override;
    void destroy() override;

private:
    void askForAds() const;
    void addBoardTab(Vec2 at, double scale);
    void fillList();

    const Context& context_;
    Services& services_;
    const BoardForm& form_;
    Handle<Group> list_;
    Handle<Button> tab_;
};

} // namespace qdl
