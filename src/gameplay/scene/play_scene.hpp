#pragma once

#include "gameplay/scene/swipe_reader.hpp"
#include "platform/base/ticket.hpp"
#include "platform/scenes/scene.hpp"

#include <memory>

namespace qdl {

class AdBroker;
class Error;
class Play;
struct Context;
struct ModeRow;
struct PlayProfile;

/// The scene in which every mode and arcade game of a family is played. It builds the level that the menu has
/// chosen and waits behind the tutorial layer.
class PlayScene : public Scene {
public:
    PlayScene(const SceneEntry& entry, const Context& context, const PlayProfile& profile, AdBroker& ads);
    ~PlayScene() override;

    void create() override;
    void hide() override;
    void destroy() override;

    /// Nothing when the level could not be built.
    Play* play() const { return play_.get(); }

private:
    const ModeRow& chosenMode() const;
    void readTutorialTexts(const ModeRow& row) const;
    void buildLevel(const ModeRow& row);
    void addInterface() const;
    void listen();
    void stopListening();
    void runFrame();
    void abandon(const Error& error);

    const Context& context_;
    const PlayProfile& profile_;
    AdBroker& ads_;
    std::unique_ptr<Play> play_;
    SwipeReader swipes_;
    Ticket frameListener_;
    Ticket touchListener_;
    Ticket keyListener_;
};

} // namespace qdl
