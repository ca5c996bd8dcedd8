#pragma once

#include "platform/scenes/scene.hpp"

namespace qdl {

struct Context;

/// `lvldr`: a blank scene through which the play scene is left and entered again.
class LoaderScene : public Scene {
public:
    static constexpr const char* sceneName = "_cls.lvldr";

    LoaderScene(const SceneEntry& entry, const Context& context) : Scene(entry), context_(context) {}

    void create() override;

private:
    const Context& context_;
};

} // namespace qdl
