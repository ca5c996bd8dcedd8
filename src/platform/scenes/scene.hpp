#pragma once

#include "platform/display/group.hpp"

#include <map>

namespace qdl {

enum class ScenePhase { will, did };

using SceneParams = std::map<std::string, std::string>;

/// What a scene is made with.
struct SceneEntry {
    Handle<Group> view;
    SceneParams params;
};

/// One visit to a screen. It is the owner of its timers and listeners; they and its view end right after `destroy`.
class Scene : public Owner {
public:
    explicit Scene(const SceneEntry& entry) : view_(entry.view) {}
    virtual ~Scene() = default;

    /// The scene before lives until this calls `SceneManager::removePrevious`, or returns.
    virtual void create() {}
    virtual void show(ScenePhase /*phase*/) {}
    /// A scene is destroyed before it is fully hidden, so there is only the phase "will".
    virtual void hide() {}
    virtual void destroy() {}

    /// Its parent is a holder that belongs to this scene alone.
    const Handle<Group>& view() const { return view_; }

private:
    friend class SceneManager;
    Handle<Group> view_;
};

} // namespace qdl
