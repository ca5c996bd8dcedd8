#pragma once

#include "monkey/flying/flying_run.hpp"
#include "platform/display/text.hpp"
#include "platform/scenes/scene.hpp"
#include "platform/widgets/text_field.hpp"

namespace qdl {

class Services;
struct Context;

/// `KY_menu`: the name, the difficulty, and the ways into play, the shop and the board; the rewards beside them.
class FlyingMenuScene : public Scene {
public:
    FlyingMenuScene(const SceneEntry& entry, const Context& context, Services& services, FlyingRun& run);

    void create() override;
    void show(ScenePhase phase) override;
    void destroy() override;

private:
    void addNameField();
    void onNameInput(EditPhase phase);
    void beginTyping();
    void endTyping();
    void addRateOffer(Vec2 at);
    void addDifficulty(Vec2 at);
    void addEditionPieces();

    const Context& context_;
    Services& services_;
    FlyingRun& run_;
    Handle<TextField> nameField_;
    Handle<Text> nameLabel_;
    std::string acceptedName_; ///< the last name that the field took
};

} // namespace qdl
