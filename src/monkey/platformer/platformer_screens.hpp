#pragma once

#include "platform/particles/particle_system.hpp"
#include "platform/scenes/scene.hpp"

namespace qdl {

class Services;
struct Context;

namespace platformer {

/// `Kmur2_menu`: sets what the game-over screen reads, and goes straight on to play.
class PlatformerMenuScene : public Scene {
public:
    PlatformerMenuScene(const SceneEntry& entry, const Context& context, Services& services);

    void create() override;
    void show(ScenePhase phase) override;

private:
    const Context& context_;
    Services& services_;
};

/// `Kmur2_govr`: the score of the run, the best, a record's confetti, and Menu, Retry and Share.
class PlatformerOverScene : public Scene {
public:
    PlatformerOverScene(const SceneEntry& entry, const Context& context, Services& services);

    void create() override;
    void destroy() override;

    /// The save key of the game's best score.
    static std::string bestKey(const Context& context);
    /// The best score saved under it; 0 if there is none.
    static int savedBest(const Context& context);

private:
    bool isRecord() const;
    void saveRecord();
    void celebrate();
    void addTexts();

    const Context& context_;
    Services& services_;
    ParticleSystem particles_;
    Handle<Emitter> confetti_; ///< only after a record
    Handle<Group> group_;
    int recordFlag_ = 0; ///< 1 once a record is saved
};

} // namespace platformer
} // namespace qdl
