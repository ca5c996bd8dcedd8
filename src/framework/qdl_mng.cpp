/*
 * Finds the group that messages and layers are added to, falling back from the menu's own group to
 * the scene UI, the current scene's view and, with no scene, the stage's root.
 */
#include "framework/qdl_mng.hpp"

#include "framework/context.hpp"
#include "framework/scene_ui/scene_ui.hpp"

namespace qdl {

Handle<Group> messageGroup(const Context& context) {
    const QDLmng& framework = context.framework;
    if (framework.grpMsg)
        return framework.grpMsg;
    return framework.sceneUi ? Handle<Group>(framework.sceneUi) : sceneView(context);
}

Handle<Group> sceneView(const Context& context) {
    const Scene* scene = context.platform.scenes.current();
    return scene ? scene->view() : context.platform.stage.root();
}

} // namespace qdl
