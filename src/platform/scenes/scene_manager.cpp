#include "platform/scenes/scene_manager.hpp"

#include "platform/base/console.hpp"
#include "platform/display/snapshot.hpp"
#include "platform/display/stage.hpp"
#include "platform/time/timeline.hpp"

#include <algorithm>
#include <utility>

namespace qdl {

SceneManager::SceneManager(Stage& stage, Timeline& timeline, const Console& console)
    : stage_(stage), timeline_(timeline), console_(console), layer_(stage.root()->make<Group>()) {}

void SceneManager::add(std::string name, Factory factory) {
    factories_.insert_or_assign(std::move(name), std::move(factory));
}

void SceneManager::gotoScene(std::string name, SceneChange change) {
    if (has(name))
        request_ = {std::move(name), std::move(change)};
    else
        console_.print("no such scene: {}", name);
}

void SceneManager::removePrevious() {
    Visit visit = std::exchange(previous_, {});
    if (visit.scene)
        visit.scene->destroy();
    end(visit);
}

void SceneManager::update() {
    // Scenes that send each other back and forth must not stop the frames from coming.
    constexpr int mostChangesInFrame = 4;
    for (int count = 0; request_ && count < mostChangesInFrame; ++count) {
        finishShowing();
        change(*std::exchange(request_, std::nullopt));
    }
}

void SceneManager::clear() {
    end(previous_);
    end(current_);
    layer_->removeChildren();
    request_.reset();
    isAwaitingShow_ = false;
    stage_.freeRemoved();
}

void SceneManager::change(const Request& request) {
    ++visits_;
    const bool isFirstScene = !current_.scene;
    const bool hasEffect = request.change.effect != SceneEffect::none;
    if (hasEffect)
        coverWithSnapshot();
    if (!isFirstScene)
        current_.scene->hide();

    previous_ = std::exchange(current_, {request.name, nullptr, layer_->make<Group>()});
    current_.holder->toBack();
    current_.scene = factories_.at(request.name)({current_.holder->make<Group>(), request.change.params});
    current_.scene->create();
    removePrevious();
    current_.scene->show(ScenePhase::will);

    // Without an effect of its own, a scene appears under the one still running: a scene that only passes on to
    // another is never seen.
    isAwaitingShow_ = true;
    if (hasEffect)
        uncover(request.change, isFirstScene);
    else if (!cover_)
        finishShowing();
}

void SceneManager::coverWithSnapshot() {
    // A scene that passes on at once is still wholly covered, and a picture of that cover would look the same.
    if (cover_ && cover_->alpha == 1 && cover_->fill == Color::white())
        return timeline_.cancelTransitions(cover_);
    auto picture = stage_.capture(*layer_);
    cover_->remove();
    cover_ = layer_->makeAt<Snapshot>(stage_.screen().centre(), std::move(picture));
}

void SceneManager::uncover(const SceneChange& change, bool isFirstScene) {
    // A fade spends its first half darkening the old scene.
    const double darkening = change.effect == SceneEffect::fade && !isFirstScene ? 0.5 : 0;
    const auto apply = [cover = cover_, darkening](double share) {
        if (darkening > 0)
            cover->fill = Color::grey(std::max(1 - share / darkening, 0.0));
        cover->alpha = std::min((1 - share) / (1 - darkening), 1.0);
    };
    timeline_.tween(cover_, {.time = change.time, .onChange = apply, .onComplete = [this] {
                                 cover_->remove();
                                 finishShowing();
                             }});
}

void SceneManager::finishShowing() {
    if (std::exchange(isAwaitingShow_, false))
        current_.scene->show(ScenePhase::did);
}

void SceneManager::end(Visit& visit) {
    visit.holder->remove();
    visit = {};
}

} // namespace qdl
