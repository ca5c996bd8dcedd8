#pragma once

#include "platform/physics/world.hpp"
#include "platform/scenes/scene.hpp"

#include <optional>

namespace qdl {

class Sprite;
class Text;
struct Context;

/// `Kbis_gp`: a fighter on a springy tether swings a sword at the finger's pull, against one enemy that homes in
/// on it. A cut scores; the enemy's touch ends the run.
class SwipeScene : public Scene {
public:
    SwipeScene(const SceneEntry& entry, const Context& context);

    void create() override;

private:
    void buildArena();
    void buildPlayer();
    void spawnEnemy();
    void newEnemy(Vec2 at);
    void homeEnemy(const Handle<Sprite>& enemy);
    void removeArena();
    bool onSwipe(const Touch& touch);
    void onEnemyHit(const Handle<Sprite>& enemy, const Collision& collision);
    void showCut(const Sprite& enemy);
    void playSound(const std::string& name) const;

    const Context& context_;
    World world_;
    bool inPlay_ = true;
    int cuts_ = 0; ///< the score shown

    Handle<Group> arena_;
    Handle<Node> background_;
    Handle<Text> scoreText_;
    Handle<Node> fighterNode_;
    Handle<Node> swordNode_;
    Body fighter_;
    Body hand_;
    Body sword_;
    Body anchor_;
    Joint handWeld_;
    Joint swordWeld_;
    Joint playerAnchorJoint_;
    Joint tempJoint_; ///< the drag joint of the finger on the sword
    std::optional<Vec2> lastMove_;
};

} // namespace qdl
