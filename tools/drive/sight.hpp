#pragma once

#include "drive/state.hpp"
#include "platform/display/group.hpp"

namespace qdl {
class Platform;
class TileMap;
} // namespace qdl

namespace qdl::drive {

/// Calls `visit` for `node` and all below it that is not hidden, back to front.
void visitShown(const Handle<Node>& node, const std::function<void(const Handle<Node>&)>& visit);

/// What a player can see and reach of a running app.
class Sight {
public:
    explicit Sight(const Platform& platform) : platform_(platform) {}

    std::vector<SeenText> texts() const;
    /// The named objects in sight that take no touches.
    std::vector<SeenButton> objects() const;
    /// The named objects that listen, whether or not a touch would reach them.
    std::vector<Handle<Node>> shownButtons() const;
    /// Whether a touch at `point` would go to `button` first.
    bool reaches(Vec2 point, const Handle<Node>& button) const;
    /// Its middle if that can be touched, else some other part of it.
    std::optional<Vec2> pointToTouch(const Handle<Node>& button) const;

    /// The frontmost one; a false handle if there is none.
    Handle<TileMap> map() const;
    std::vector<SeenSprite> sprites() const;
    /// Throws an Error if there is no map or no such layer.
    Cells cells(int layer, std::string_view property) const;

private:
    bool isInView(const Handle<Node>& node, const Rect& box) const;

    const Platform& platform_;
};

} // namespace qdl::drive
