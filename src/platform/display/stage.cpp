/*
 * Owns the root group, the texture cache and the queue of removed objects. Node::remove() fills
 * that queue and freeRemoved() empties it. Drawing clears the given list and records a node into
 * it at its place on the screen, for a live frame and a capture alike.
 */
#include "platform/display/stage.hpp"

#include "platform/base/assets.hpp"
#include "platform/display/canvas.hpp"

#include <utility>

namespace qdl {

Stage::Stage(const Screen& screen, Graphics& graphics, Assets& assets)
    : screen_(screen), graphics_(graphics), assets_(assets), root_(std::make_shared<Group>()) {
    root_->stage_ = this;
}

Stage::~Stage() {
    // Removing the root only queues it, so the queue is emptied here too, while the members that
    // handlers may use still exist.
    root_->remove();
    freeRemoved();
}

Texture Stage::texture(const std::string& file, std::optional<unsigned> colorKey) {
    const auto [entry, isNew] = textures_.try_emplace({file, colorKey});
    // A missing file keeps its empty entry, so it is searched for only once per colour key.
    if (const auto image = isNew ? assets_.findImage(file, screen_.pixelScale) : std::nullopt)
        entry->second = {graphics_.image(image->path, colorKey), image->zoom};
    return entry->second;
}

void Stage::advance() {
    ++frame_;
    root_->advance();
}

void Stage::freeRemoved() {
    // Freeing may remove further objects. They go into a fresh queue, which leaves the list being
    // walked unchanged, and the outer loop takes them next.
    while (!removed_.empty())
        for (const auto& node : std::exchange(removed_, {}))
            node->free();
}

void Stage::draw(DrawList& list) const {
    drawInto(list, *root_);
}

std::shared_ptr<const DrawList> Stage::capture(const Node& node) const {
    auto list = std::make_shared<DrawList>();
    drawInto(*list, node);
    return list;
}

void Stage::drawInto(DrawList& list, const Node& node) const {
    list.background = background;
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
    Canvas(list, screen_).draw(node, node.contentTransform());
}

} // namespace qdl
