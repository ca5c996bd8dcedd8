#pragma once

#include "platform/scenes/scene.hpp"
#include "platform/time/millis.hpp"

namespace qdl {

class Console;
class Snapshot;
class Timeline;

enum class SceneEffect { none, fade, crossFade };

struct SceneChange {
    SceneEffect effect = SceneEffect::none;
    Millis time = 0ms;
    SceneParams params;
};

/// Shows one scene at a time.
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>(const SceneEntry&)>;

    SceneManager(Stage& stage, Timeline& timeline, const Console& console);

    void add(std::string name, Factory factory);
    bool has(const std::string& name) const { return factories_.contains(name); }

    /// The change begins at the end of the frame. Of several requests the last one counts.
    void gotoScene(std::string name, SceneChange change = {});
    /// Destroys the scene that the current one follows. Called from `Scene::create`.
    void removePrevious();

    const std::string& currentName() const { return current_.name; }
    /// Scenes made so far, counting each visit: a scene that hands over in its own create is one too.
    long visits() const { return visits_; }
    Scene* current() const { return current_.scene.get(); }
    /// From the request to the end of the effect.
    bool isChanging() const { return request_ || isAwaitingShow_; }

    /// Carries out the change that was asked for, and any that the new scene asks for in turn.
    void update();
    /// Drops the scene without calling it. Whoever holds what the scenes refer to calls this before it goes.
    void clear();

private:
    struct Request {
        std::string name;
        SceneChange change;
    };
    struct Visit {
        std::string name;
        std::unique_ptr<Scene> scene;
        Handle<Group> holder;
    };

    void change(const Request& request);
    void coverWithSnapshot();
    void uncover(const SceneChange& change, bool isFirstScene);
    void finishShowing();
    static void end(Visit& visit);

    Stage& stage_;
    Timeline& timeline_;
    const Console& console_;
    std::map<std::string, Factory> factories_;
    Handle<Group> layer_;
    Handle<Snapshot> cover_; ///< The last look of the scene before, while the effect runs.
    std::optional<Request> request_;
    Visit current_;
    Visit previous_;
    bool isAwaitingShow_ = false;
    long visits_ = 0;
};

} // namespace qdl
