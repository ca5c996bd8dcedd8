#pragma once

#include "monkey/shared/board_scene.hpp"
#include "platform/scenes/scene.hpp"

namespace qdl {

class Services;
struct Context;

/// `Kbis_menu`: Play, and the way to the board, over the framework's menu.
class SwipeMenuScene : public Scene {
public:
    SwipeMenuScene(const SceneEntry& entry, const Context& context, Services& services)
        : Scene(entry), context_(context), services_(services) {}

    void create() override;
    void show(ScenePhase phase) override;
    void destroy() override;

private:
    const Context& context_;
    Services& services_;
};

/// `Kbis_govr`: the climbing game's result screen as a bare template. The run hands over no score, so it reads
/// "Failed!" and files nothing.
class SwipeOverScene : public Scene {
public:
    SwipeOverScene(const SceneEntry& entry, const Context& context, Services& services)
        : Scene(entry), context_(context), services_(services) {}

    void create() override;
    void show(ScenePhase phase) override;
    void destroy() override;

private:
    std::string shareText() const;

    const Context& context_;
    Services& services_;
};

/// `Kbis_ldb`: the one board, which no seed fills, with no backdrop or title of its own.
const BoardForm& swipeBoard();

} // namespace qdl
